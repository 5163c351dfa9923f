#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// A path through points travelled at constant speed: straight segments, or a Catmull-Rom curve sampled
// `resolution` times per segment. Rebuilding reuses its buffers.
class PathCurve {
public:
    void Build(std::span<const Vec2> points, PathType type, int resolution);
    // The point at `t` (0..1) of the way along, by length; t = 1 is exactly the last point.
    Vec2 At(float t) const;
    float length() const { return _lengths.empty() ? 0.f : _lengths.back(); }
    const std::vector<Vec2>& points() const { return _points; }
    std::vector<Vec2>& points() { return _points; }
    void Clear();

private:
    std::vector<Vec2> _points, _samples;
    std::vector<float> _lengths;  // running length at each sample
};

}  // namespace engine
