#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ScrollView;
class UICanvas;

// Routes pointers to the interface. At every input frame it turns the touches into pointer down, drag
// and up on the controls under them: a control pressed by a pointer holds the input focus
// (currentSelected) until that pointer lifts, and is clicked if the pointer lifts over it. Over a scroll
// view with something to scroll, a pointer that moves `dragThreshold` from where it went down lets go of its
// control unclicked and drags the view instead; the mouse wheel turns the view under the mouse.
// It also answers the input layer's questions (is a point over the interface, does a control hold
// the focus); UISystem registers it with the input layer.
class EventSystem {
public:
    static EventSystem& Get();

    float dragThreshold = 10;  // reference pixels

    // The topmost raycast target under the point over every canvas, or nullptr. Lays the canvases out
    // first, so elements made or moved this frame count.
    Graphic* Raycast(Vec2 screenPos) const;
    bool IsPointerOverUI(Vec2 screenPos) const { return Raycast(screenPos) != nullptr; }
    // The control held down by a pointer (the latest, with several fingers), or nullptr.
    Selectable* currentSelected() const;
    bool hasFocus() const { return currentSelected() != nullptr; }

    void PointerDown(int pointerId, Vec2 screenPos);
    void PointerMove(int pointerId, Vec2 screenPos);
    void PointerUp(int pointerId, Vec2 screenPos, bool canceled = false);
    // Dispatches the input layer's touches of this frame.
    void ProcessInput();
    // Forgets every pointer without calling any control (tests, scene resets); a view being dragged lets go.
    void Reset();

private:
    EventSystem();
    struct Pointer {
        int id;
        Vec2 press, position;
        Handle<Selectable> pressed;
        Handle<ScrollView> scroll;  // the view it may drag
        bool dragging = false;
    };
    Pointer* Find(int id);
    Selectable* ControlAt(Vec2 screenPos) const;
    static Selectable* ControlOf(Graphic* g);
    static ScrollView* ScrollViewOf(Graphic* g);
    // Past the threshold: the pointer lets go of its control and drags its view.
    void BeginDrag(Pointer& p);
    static PointerEvent EventOf(const Pointer& p, Vec2 delta);

    std::vector<Pointer> _pointers;
    mutable std::vector<UICanvas*> _canvases;  // Raycast's, kept so pointer queries do not allocate
};

}  // namespace engine
