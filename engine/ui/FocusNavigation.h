#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Canvas;

// Moves through the interface with the keyboard and a game controller. The arrows and the pad's directions
// move the focus to the nearest control that way (Tab to the next in reading order), Enter and the
// controller's A submit the focused control; Back stays each panel's own. The first move only shows where
// the focus is (the first control in reading order); with no focus, Enter and A are left to the game. A control can be reached when it is navigable, interactable and the topmost thing at
// its middle, so a popup keeps the focus to itself; a control scrolled out of a list's view counts when the
// list itself can be reached, and is scrolled into view when the focus comes to it. A touch or a click hides the focus. UISystem calls it at
// every input frame, after the pointers, and draws the focus frame over the interface.
class FocusNavigation {
public:
    static FocusNavigation& Get();

    Color focusColor{1.f, 0.82f, 0.25f, 1.f};
    float focusWidth = 4;  // reference pixels

    Selectable* selected() const { return _selected.get(); }
    // Focuses the control, scrolling every list around it to bring it into view.
    void Select(Selectable* control);
    void Clear() { _selected.Reset(); }

    // The controls that can be reached now, in reading order (top to bottom, then left to right).
    std::vector<Selectable*> Reachable() const;
    bool IsReachable(const Selectable& control) const;

    void ProcessInput();
    void Draw(Canvas& canvas) const;

private:
    FocusNavigation() = default;
    Selectable* Toward(const std::vector<Selectable*>& among, Vec2 direction) const;
    Selectable* Next(const std::vector<Selectable*>& among, int step) const;
    // The topmost thing at `p` is `s` (or lies under it).
    static bool TopmostAt(Vec2 p, const GameObject& s);

    Handle<Selectable> _selected;
};

}  // namespace engine
