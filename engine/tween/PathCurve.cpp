/*
 * Turns points into a chain of samples with the running length beside each, so that a fraction of
 * the total length can be looked up as a position. At reads only what the last Build made: before
 * it, At returns a default Vec2, and edits through points() don't show until the next Build.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace engine {

namespace {

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
           0.5f;
}

}  // namespace

void PathCurve::Build(std::span<const Vec2> points, PathType type, int resolution) {
    // The span may be _points itself, as in TweenCore::Begin, and a vector must not be assigned
    // from its own range.
    if (points.data() != _points.data()) _points.assign(points.begin(), points.end());
    _samples.clear();
    _lengths.clear();
    size_t n = _points.size();
    if (n == 0) return;
    if (type == PathType::Linear || n < 3) {
        _samples.assign(_points.begin(), _points.end());
    } else {
        int steps = std::max(1, resolution);
        _samples.push_back(_points[0]);
        for (size_t i = 0; i + 1 < n; ++i) {
            // The ends are mirrored so that the curve starts and stops on the first and last points.
            Vec2 p0 = i == 0 ? _points[0] * 2.f - _points[1] : _points[i - 1];
            Vec2 p3 = i + 2 < n ? _points[i + 2] : _points[n - 1] * 2.f - _points[n - 2];
            for (int s = 1; s <= steps; ++s)
                _samples.push_back(CatmullRom(p0, _points[i], _points[i + 1], p3,
                                              static_cast<float>(s) / static_cast<float>(steps)));
            // Replaces the computed end of the segment by the given point, so rounding can't make
            // the curve miss it.
            _samples.back() = _points[i + 1];
        }
    }
    float run = 0;
    _lengths.push_back(0);
    for (size_t i = 1; i < _samples.size(); ++i)
        _lengths.push_back(run += Vec2::Distance(_samples[i - 1], _samples[i]));
}

Vec2 PathCurve::At(float t) const {
    if (_samples.empty()) return {};
    if (t >= 1 || _samples.size() == 1) return t >= 1 ? _samples.back() : _samples.front();
    float total = _lengths.back();
    if (total <= 0) return _samples.front();
    float d = std::max(0.f, t) * total;
    size_t i = static_cast<size_t>(std::upper_bound(_lengths.begin(), _lengths.end(), d) - _lengths.begin());
    // Points (0,0), (3,0), (3,1) have lengths 0, 3, 4. At(0.5) looks for 2, gets i = 1 and goes
    // 2/3 of the way, to (2,0). The clamp keeps i valid when d rounds up to the total.
    i = std::clamp<size_t>(i, 1, _samples.size() - 1);
    float span = _lengths[i] - _lengths[i - 1];
    float u = span > 0 ? (d - _lengths[i - 1]) / span : 0.f;
    return Vec2::Lerp(_samples[i - 1], _samples[i], u);
}

void PathCurve::Clear() {
    _points.clear();
    _samples.clear();
    _lengths.clear();
}

}  // namespace engine
