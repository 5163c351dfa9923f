#pragma once
#include "engine/core/Math.h"

namespace engine {

// One corner of a triangle handed to Canvas::DrawTriangles: position in the canvas's current space,
// colour (multiplied by the canvas tint) and texture coordinate (0..1, v = 0 is the image's top row).
struct Vertex {
    Vec2 pos;
    Color color;
    Vec2 uv;
};

enum class BlendMode { Alpha, Additive };

}  // namespace engine
