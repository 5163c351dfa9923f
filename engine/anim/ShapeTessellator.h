#pragma once
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine::anim {

// Turns authored shape parameters into a counter-clockwise contour with fill triangles, in bone space.
class ShapeTessellator {
public:
    static constexpr size_t kMaxContour = 256;  // ear clipping is cubic at worst

    static std::vector<Vec2> Capsule(float length, float width, int circleSegments);
    static std::vector<Vec2> Ellipse(float width, float height, int circleSegments);
    static std::vector<Vec2> Rectangle(float width, float height);

    // Places `contour` by the shape's offset, drops repeated points, makes it counter-clockwise and
    // triangulates it. False when the outline is degenerate or crosses itself.
    static bool Finish(ShapeAttachment& shape, std::vector<Vec2> contour, const Affine& offset);

    // The edges of `triangles` (index triples) left when every edge met both ways round cancels, as index pairs.
    static std::vector<std::uint16_t> Boundary(const std::vector<std::uint16_t>& triangles);

private:
    static bool Triangulate(const std::vector<Vec2>& contour, std::vector<std::uint16_t>& out);
};

}  // namespace engine::anim
