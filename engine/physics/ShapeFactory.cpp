/*
 * Turns engine points, boxes and radii into what Box2D shapes need. MakeBox maps its four corners
 * and hands them to MakePolygon, which checks count, spacing and area before it touches the output
 * shape, so a false result leaves that shape as it was. MakeQueryBox goes another way: it widens
 * thin sides and cannot fail.
 */
#include "engine/physics/ShapeFactory.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/B2Convert.h"

namespace engine::ShapeFactory {

namespace {
// Box2D welds corners closer than half a linear slop; count what would remain.
int DistinctCorners(std::span<const Vec2> corners) {
    const float weld = 0.5f * b2_linearSlop;
    int distinct = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        bool unique = true;
        for (size_t j = 0; j < i && unique; ++j)
            unique = (corners[i] - corners[j]).SqrLength() >= weld * weld;
        distinct += unique ? 1 : 0;
    }
    return distinct;
}

// Shoelace sum; the absolute value lets either winding count. A unit square sums to 2 and gives 1.
float Area(std::span<const Vec2> corners) {
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * std::fabs(twice);
}
}  // namespace

bool MakePolygon(std::span<const Vec2> corners, b2PolygonShape& out) {
    // Must come first, because the array below holds only b2_maxPolygonVertices points.
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) return false;
    if (DistinctCorners(corners) < 3 || Area(corners) <= b2_linearSlop * b2_linearSlop) return false;
    std::array<b2Vec2, b2_maxPolygonVertices> points;
    for (size_t i = 0; i < corners.size(); ++i) points[i] = ToB2(corners[i]);
    out.Set(points.data(), static_cast<int32>(corners.size()));
    return true;
}

bool MakeBox(Vec2 half, const Affine& toBody, b2PolygonShape& out) {
    half = {std::fabs(half.x), std::fabs(half.y)};
    const std::array<Vec2, 4> corners = {toBody.Apply({-half.x, -half.y}), toBody.Apply({half.x, -half.y}),
                                         toBody.Apply({half.x, half.y}), toBody.Apply({-half.x, half.y})};
    return MakePolygon(corners, out);
}

void MakeQueryBox(Vec2 size, b2PolygonShape& out) {
    out.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop),
                 std::max(std::fabs(size.y) * 0.5f, b2_linearSlop));
}

// Takes the lengths of the two axis vectors, so rotation has no effect: (0, 2) and (-3, 0) turn
// radius 1 into 3.
float ScaledRadius(float radius, const Affine& toBody) {
    float sx = std::hypot(toBody.a, toBody.b), sy = std::hypot(toBody.c, toBody.d);
    return std::fabs(radius) * std::max(sx, sy);
}

}  // namespace engine::ShapeFactory
