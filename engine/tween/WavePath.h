#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Offsets from a resting value visited one after another, for shakes and punches; the last offset is zero,
// so the value comes back to rest. Rebuilding reuses its buffers.
class WavePath {
public:
    // Random directions (engine::Random), each turned about 180 degrees from the last plus up to
    // ±randomness; `vibrato` offsets per second; with fadeOut they shrink to nothing.
    void BuildShake(float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut);
    // Out along `punch`, then back and forth past rest, shrinking; elasticity 0..1 scales the swing back.
    void BuildPunch(float duration, Vec2 punch, int vibrato, float elasticity);
    // The offset at `t` (0..1) of the way through.
    Vec2 At(float t) const;
    const std::vector<Vec2>& offsets() const { return _offsets; }

private:
    void Timing(int count, bool slowingDown);

    std::vector<Vec2> _offsets;
    std::vector<float> _ends;  // where each offset is reached, 0..1, rising
};

}  // namespace engine
