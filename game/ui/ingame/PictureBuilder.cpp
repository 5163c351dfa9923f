/*
 * Turns simple shapes into the ordered list of parts that makes up a picture. Bar, Band and Star
 * work out corner points and hand them to Polygon, while Circle adds its parts directly. Parts are
 * appended in call order with each outline just before its fill, so later calls lie on top of
 * earlier ones. Every shape method returns the builder, which lets calls be chained.
 */
#include "game/ui/ingame/PictureBuilder.h"

#include <algorithm>
#include <cmath>

namespace GameScripts {

using engine::Color;
using engine::Vec2;
using Part = SkillPicture::Part;

namespace {

// Shoelace formula, with `j` trailing one corner behind `i`. The sign gives the winding: the
// square (0,0), (1,0), (1,1), (0,1) runs counter-clockwise with y up and yields +1; reversed it
// yields -1.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

Vec2 Unit(Vec2 v) {
    float l = std::sqrt(v.x * v.x + v.y * v.y);
    // A near-zero vector gives zero instead of a division by zero, as happens when two
    // neighbouring points coincide.
    return l > 1e-6f ? v / l : Vec2{};
}

}  // namespace

std::vector<Vec2> PictureBuilder::Grow(const std::vector<Vec2>& points, float width) {
    const size_t n = points.size();
    if (n < 3) return points;
    const float side = SignedArea(points) >= 0 ? 1.f : -1.f;  // outward normal turns right of a CCW edge
    auto normal = [&](Vec2 a, Vec2 b) {
        Vec2 d = Unit(b - a);
        return Vec2{d.y, -d.x} * side;
    };
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = points[(i + n - 1) % n], at = points[i], next = points[(i + 1) % n];
        Vec2 n1 = normal(prev, at), n2 = normal(at, next);
        Vec2 mid = Unit(n1 + n2);
        // Moving a corner by width / cosHalf along the mean normal shifts both its edges by
        // exactly `width`. At a square corner cosHalf is about 0.707, so the corner moves about
        // 1.41 widths. The floor of 0.4 limits a sharp tip to 2.5 widths.
        float cosHalf = std::max(0.4f, Vec2::Dot(mid, n1));
        out[i] = at + mid * (width / cosHalf);
    }
    return out;
}

PictureBuilder& PictureBuilder::Polygon(std::vector<Vec2> points, Color c, bool outlined) {
    // The outline must be made first: it lies beneath the fill, and Grow reads `points` before the
    // second push moves them away.
    if (outlined)
        _picture.parts.push_back({Part::Kind::Polygon, Grow(points, _outline), {}, 0, c.Shade(0.45f)});
    _picture.parts.push_back({Part::Kind::Polygon, std::move(points), {}, 0, c});
    return *this;
}

PictureBuilder& PictureBuilder::Circle(Vec2 center, float radius, Color c, bool outlined) {
    if (outlined)
        _picture.parts.push_back({Part::Kind::Circle, {}, center, radius + _outline, c.Shade(0.45f)});
    _picture.parts.push_back({Part::Kind::Circle, {}, center, radius, c});
    return *this;
}

PictureBuilder& PictureBuilder::Band(Vec2 center, float radius, float fromDegrees, float sweepDegrees,
                                     float width, Color c, bool outlined) {
    // About one step per 10 degrees, and at least 4: a 90 degree sweep gives 9 steps, so 10 points
    // per ring and 20 in all.
    const int steps = std::max(4, static_cast<int>(std::fabs(sweepDegrees) / 10.f));
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(steps + 1) * 2);
    for (int ring = 0; ring < 2; ++ring) {
        float r = ring == 0 ? radius + width / 2 : radius - width / 2;
        for (int i = 0; i <= steps; ++i) {
            // The inner ring is walked backwards, so the outline closes end to end without
            // crossing itself.
            int k = ring == 0 ? i : steps - i;
            float a = (fromDegrees + sweepDegrees * static_cast<float>(k) / static_cast<float>(steps)) *
                      engine::Mathf::Deg2Rad;
            pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * r);
        }
    }
    return Polygon(std::move(pts), c, outlined);
}

PictureBuilder& PictureBuilder::Bar(Vec2 a, Vec2 b, float width, Color c, bool outlined) {
    Vec2 d = Unit(b - a), n{-d.y * width / 2, d.x * width / 2};
    return Polygon({a + n, a - n, b - n, b + n}, c, outlined);
}

PictureBuilder& PictureBuilder::Star(Vec2 center, int points, float outer, float inner, float degrees,
                                     Color c, bool outlined) {
    std::vector<Vec2> pts;
    // Corners alternate between tip and notch, starting with a tip at `degrees`. Five points give
    // ten corners, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        float a =
            (degrees + 180.f * static_cast<float>(i) / static_cast<float>(points)) * engine::Mathf::Deg2Rad;
        pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? outer : inner));
    }
    return Polygon(std::move(pts), c, outlined);
}

}  // namespace GameScripts
