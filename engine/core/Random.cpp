/*
 * Draws floats and integers from one shared 64-bit state, so the same seed and the same order of
 * calls repeat the same values.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::InitState(uint64_t seed) { _state = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull; }

// splitmix64: small, fast and the same on every machine.
uint64_t Random::NextBits() {
    uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::value() {
    constexpr uint64_t kMax = (1u << 24) - 1;
    // The shift binds before the mask, leaving the top 24 bits; a float holds those exactly, so
    // the largest gives exactly 1.
    return static_cast<float>(NextBits() >> 40 & kMax) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    // An empty range returns min without advancing the state.
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

}  // namespace engine
