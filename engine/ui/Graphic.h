#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// What an element inherits when drawn: the canvas, the combined alpha of its groups and controls,
// a brightness factor and a screen offset (a pressed button draws darker and lower).
struct UIDrawContext {
    Canvas* canvas = nullptr;
    float alpha = 1;
    float shade = 1;
    Vec2 offset{};
    Color Apply(Color c) const { return c.Shade(shade).WithAlpha(c.a * alpha); }
};

// Something an interface element shows. A raycast target also catches pointers over its rectangle.
class Graphic : public Component {
public:
    Graphic() { _wantsUpdate = false; }

    Color color = Color::White();
    bool raycastTarget = true;

    // `rect` in screen pixels, `scale` screen pixels per reference pixel.
    virtual void Draw(const UIDrawContext& context, const Rect& rect, Vec2 scale) = 0;
    virtual bool Raycast(Vec2 screenPos, const Rect& rect) const { return rect.Contains(screenPos); }
};

}  // namespace engine
