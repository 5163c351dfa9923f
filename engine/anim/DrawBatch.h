#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine::anim {

struct ShapeVertex {
    Vec2 position;  // world units
    Color color;    // straight (not premultiplied) alpha
};

// Coloured triangles in draw order, back to front. Cleared and refilled each frame; the vectors keep their
// capacity, so a steady scene allocates nothing.
struct DrawBatch {
    std::vector<ShapeVertex> vertices;
    std::vector<int> indices;  // three per triangle, into vertices
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace engine::anim
