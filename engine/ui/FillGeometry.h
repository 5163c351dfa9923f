#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class ShapeKind { Rect, RoundedRect, Circle };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial360 Bottom 0, Right 1, Top 2, Left 3.

// Convex pieces, stored one after another: piece i has sizes[i] points.
struct ConvexPieces {
    std::vector<Vec2> points;
    std::vector<int> sizes;
    void Clear() { points.clear(), sizes.clear(); }
};

// Outlines of the built-in shapes and the part of them a filled image shows, in screen pixels (y down).
class FillGeometry {
public:
    // A convex outline of the shape filling `r`; `radius` in pixels for rounded rectangles.
    static void Outline(ShapeKind shape, const Rect& r, float radius, std::vector<Vec2>& out);
    // The part of `r` a horizontal or vertical fill shows (the whole of `r` for a radial one).
    static Rect LinearClip(const Rect& r, FillMethod method, int origin, float amount);
    // The part of the convex `outline` (which must contain the rectangle's centre) shown at `amount`.
    // A radial fill turns round the rectangle's centre, clockwise on screen when `clockwise`.
    static void Clip(std::span<const Vec2> outline, const Rect& r, FillMethod method, int origin, bool clockwise,
                     float amount, ConvexPieces& out);
};

}  // namespace engine
