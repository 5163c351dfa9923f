#pragma once
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/VectorSprite.h"

namespace engine {
class Canvas;
}

namespace GameScripts {

// Draws one interface icon in the game's flat style: shapes given in a unit square (x right, y down,
// centred in the target rectangle) and filled with the tint applied, most with the darker outline (the
// fill at 45 %) and some with the light rim (130 %).
class IconPainter {
public:
    IconPainter(engine::Canvas& canvas, const engine::Rect& rect, engine::Color tint);

    using Draw = void (*)(IconPainter&);
    // An interface image that paints itself with `draw` wherever it is shown.
    static engine::VectorSprite Sprite(Draw draw);

    engine::Vec2 P(float x, float y) const { return {_origin.x + x * _side, _origin.y + y * _side}; }
    float S(float v) const { return v * _side; }
    engine::Color Tint(engine::Color c) const { return c * _tint; }
    float outline() const { return _outline; }

    void Circle(float x, float y, float r, engine::Color c, bool outlined = true);
    void Ellipse(float x, float y, float rx, float ry, engine::Color c, float degrees = 0,
                 bool outlined = true);
    void Polygon(std::initializer_list<engine::Vec2> unitPoints, engine::Color c, bool outlined = true);
    void Capsule(float x0, float y0, float x1, float y1, float r, engine::Color c, bool outlined = true);
    void Line(float x0, float y0, float x1, float y1, float width, engine::Color c);
    // An arc of a circle; degrees clockwise on screen from the right.
    void Arc(float x, float y, float r, float fromDegrees, float sweepDegrees, float width, engine::Color c);
    void Ring(float x, float y, float r, float width, engine::Color c);
    // A polyline through unit points.
    void Stroke(std::initializer_list<engine::Vec2> unitPoints, float width, engine::Color c);

    static engine::Color Dark(engine::Color c) { return c.Shade(0.45f); }
    static engine::Color Rim(engine::Color c) { return c.Shade(1.3f); }

private:
    void Map(std::initializer_list<engine::Vec2> unitPoints);

    engine::Canvas& _canvas;
    engine::Vec2 _origin;
    float _side;
    engine::Color _tint;
    float _outline;
    // Shared by every painter: icons are drawn one at a time, and a painter is made for each icon each frame,
    // so a buffer of its own would be allocated anew every frame.
    static inline std::vector<engine::Vec2> _points;
};

// Colour from 0xRRGGBB.
constexpr engine::Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, alpha};
}

}  // namespace GameScripts
