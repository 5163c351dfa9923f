#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Splits a simple polygon (either winding) into convex pieces of at most `maxCorners` corners each, wound
// counter-clockwise: ear clipping, then merging neighbours while the union stays convex and small enough.
// Returns false, with no pieces, for a polygon without area or one that crosses itself.
bool DecomposeConvex(std::span<const Vec2> polygon, int maxCorners, std::vector<std::vector<Vec2>>& pieces);

}  // namespace engine
