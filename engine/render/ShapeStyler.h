#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;

// The house style's outline and rim (see the art bible): a darker band outside every shape and
// a lighter crescent inside its sky side.
struct ShapeStyle {
    float outlineWidth = 0.04f;  // world units
    float outlineShade = 0.45f;
    float rimShade = 1.3f;
    float rimFraction = 0.2f;  // of the shape's smaller extent
};

// Draws a filled outline in the house style: the fill, the rim on the side that faces the world's
// up and the outline outside it. Outlines are in the canvas's current space; the canvas's view is
// taken as the world (so widths are world units and "up" stays up under any rotation or flip).
class ShapeStyler {
public:
    // `triangles` may be a triangulation of `outline` made earlier (see Canvas::FillPolygon).
    void Draw(Canvas& canvas, std::span<const Vec2> outline, Color fill, const ShapeStyle& style, bool withOutline = true,
              bool withRim = true, std::span<const int> triangles = {});

private:
    void Rim(Canvas& canvas, std::span<const Vec2> outline, Color fill, const ShapeStyle& style, Vec2 upLocal);

    std::vector<Vec2> _normals, _inner;
};

}  // namespace engine
