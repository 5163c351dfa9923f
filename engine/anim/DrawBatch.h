#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine::anim {

struct ShapeVertex {
    Vec2 position;  // world units
    Color color;    // straight (not premultiplied) alpha
};

// A run of triangles of one colour (an outline ring, a fill, a rim) and the edges around it: the triangles'
// edges, each running as its triangle turns, less those met both ways round. Ranges are of DrawBatch's
// indices and edges.
struct DrawPart {
    Color color;
    int firstIndex = 0, indexCount = 0;
    int firstEdge = 0, edgeCount = 0;  // in ints: two per edge
};

// Coloured triangles in draw order, back to front. Cleared and refilled each frame; the vectors keep their
// capacity, so a steady scene allocates nothing.
struct DrawBatch {
    std::vector<ShapeVertex> vertices;
    std::vector<int> indices;  // three per triangle, into vertices
    std::vector<int> edges;    // two per edge, into vertices
    std::vector<DrawPart> parts;  // every triangle in exactly one, in draw order
    void Clear() {
        vertices.clear();
        indices.clear();
        edges.clear();
        parts.clear();
    }
};

}  // namespace engine::anim
