#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Splits simple polygons into triangles (ear clipping) for filled shapes.
class Triangulator {
public:
    static float SignedArea(std::span<const Vec2> points);  // > 0 counter-clockwise in y-up space
    static bool IsConvex(std::span<const Vec2> points);
    // Appends triangle indices (into `points`) to `out`; `scratch` is reused working memory.
    // A polygon that is not simple still yields triangles (a fan over what is left), never a hang.
    static void Triangulate(std::span<const Vec2> points, std::vector<int>& out, std::vector<int>& scratch);
};

}  // namespace engine
