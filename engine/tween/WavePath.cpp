/*
 * Builds a chain of offsets with the fraction of time at which each is reached, then interpolates
 * along it. Both builders choose a step count, let Timing fill _ends, and fill _offsets to the
 * same length, which At relies on.
 */
#include "engine/tween/WavePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {
int Steps(int vibrato, float duration) {
    // At least two steps: one swing and the closing zero.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}
}  // namespace

// Later steps last longer when the motion dies down, as a real spring's swings do.
void WavePath::Timing(int count, bool slowingDown) {
    _ends.resize(static_cast<size_t>(count));
    float sum = 0;
    // Four slowing steps weigh 1, 2, 3 and 4 out of 10, so they end at 0.1, 0.3, 0.6 and 1.
    for (int i = 0; i < count; ++i) sum += slowingDown ? static_cast<float>(i + 1) : 1.f;
    float run = 0;
    for (int i = 0; i < count; ++i) {
        run += (slowingDown ? static_cast<float>(i + 1) : 1.f) / sum;
        _ends[static_cast<size_t>(i)] = run;
    }
    // Set exactly, since the running sum may round to just off 1.
    _ends.back() = 1;
}

void WavePath::BuildShake(float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
    int count = Steps(vibrato, duration);
    Timing(count, fadeOut);
    _offsets.resize(static_cast<size_t>(count));
    randomness = std::clamp(randomness, 0.f, 180.f);
    float angle = Random::Range(0.f, 360.f);
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) angle = angle - 180.f + Random::Range(-randomness, randomness);
        float k = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(count) : 1.f;
        float rad = angle * Mathf::Deg2Rad;
        _offsets[static_cast<size_t>(i)] = {std::cos(rad) * strength.x * k, std::sin(rad) * strength.y * k};
    }
    _offsets.back() = {};
}

void WavePath::BuildPunch(float duration, Vec2 punch, int vibrato, float elasticity) {
    int count = Steps(vibrato, duration);
    Timing(count, true);
    _offsets.resize(static_cast<size_t>(count));
    elasticity = Mathf::Clamp01(elasticity);
    for (int i = 0; i < count - 1; ++i) {
        float k = 1.f - static_cast<float>(i) / static_cast<float>(count);
        Vec2 swing = punch * k;
        // With five steps and elasticity 0.5 the offsets are 1, -0.4, 0.6, -0.2 and 0 times the
        // punch.
        _offsets[static_cast<size_t>(i)] = i == 0 ? punch : (i % 2 == 1 ? -swing * elasticity : swing);
    }
    _offsets.back() = {};
}

Vec2 WavePath::At(float t) const {
    if (_offsets.empty() || t >= 1) return {};
    t = std::max(0.f, t);
    // Finds the first end after t: with ends 0.1 and 0.3, t = 0.2 is halfway from offset 0 to
    // offset 1.
    size_t i = static_cast<size_t>(std::upper_bound(_ends.begin(), _ends.end(), t) - _ends.begin());
    i = std::min(i, _offsets.size() - 1);
    float start = i == 0 ? 0.f : _ends[i - 1];
    Vec2 from = i == 0 ? Vec2{} : _offsets[i - 1];
    float span = _ends[i] - start;
    return Vec2::Lerp(from, _offsets[i], span > 0 ? (t - start) / span : 1.f);
}

}  // namespace engine
