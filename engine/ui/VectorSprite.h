#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/FillGeometry.h"

namespace engine {

class Canvas;

// An image made of shapes drawn by code: a rectangle, a rounded rectangle (optionally with an edge),
// an ellipse, or an icon drawn by a callback into a rectangle with a tint.
struct VectorSprite {
    using DrawIcon = std::function<void(Canvas&, const Rect& screenRect, Color tint)>;

    enum class Kind { Rect, RoundedRect, Circle, Icon };
    Kind kind = Kind::Rect;
    float cornerRadius = 0;          // reference pixels
    float border = 0;                // edge width in reference pixels, 0 for none
    Color borderColor = Color::Clear();
    Vec2 nativeSize{100, 100};       // reference pixels; a simple image scales corners and edge against it
    DrawIcon icon;

    static VectorSprite Rectangle() { return {}; }
    static VectorSprite Rounded(float radius, float border = 0, Color borderColor = Color::Clear()) {
        VectorSprite s;
        s.kind = Kind::RoundedRect;
        s.cornerRadius = radius;
        s.border = border;
        s.borderColor = borderColor;
        return s;
    }
    static VectorSprite Circle() {
        VectorSprite s;
        s.kind = Kind::Circle;
        return s;
    }
    static VectorSprite Icon(DrawIcon draw, Vec2 nativeSize = {100, 100}) {
        VectorSprite s;
        s.kind = Kind::Icon;
        s.icon = std::move(draw);
        s.nativeSize = nativeSize;
        return s;
    }

    ShapeKind shape() const {
        return kind == Kind::Circle ? ShapeKind::Circle : kind == Kind::RoundedRect ? ShapeKind::RoundedRect : ShapeKind::Rect;
    }
};

}  // namespace engine
