#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// The root of a tree of interface elements, drawn over the world. Canvases draw in increasing
// `sortOrder` (equal orders in the order they were enabled), so the highest one is on top and is hit
// first. The canvas covers the screen; its direct children are laid out in the safe area unless
// their RectTransform says `ignoreSafeArea`.
class UICanvas : public Component {
public:
    UICanvas() { _wantsUpdate = false; }

    int sortOrder = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Lays out every active element below from the current screen (UIScreen).
    void Layout();
    // Lays out `element` and the elements above it from their canvas, leaving the rest as they were: a scroll
    // view measures itself and its content between the frames' layouts.
    static void LayoutBranch(RectTransform& element);
    void Draw(Canvas& canvas);
    // The topmost raycast target under the point, or nullptr; uses the last layout.
    Graphic* Raycast(Vec2 screenPos) const;

    // Every enabled canvas, lowest sort order first.
    static std::vector<UICanvas*> Sorted();
    // The same into `out`, whose room is reused from frame to frame.
    static void Sorted(std::vector<UICanvas*>& out);
    // Lays out and draws every canvas on `canvas`, whose size becomes the screen size.
    static void DrawAll(Canvas& canvas);
};

}  // namespace engine
