#pragma once
#include <cstdint>

namespace engine {

// The game's one seeded random source. Float ranges include both ends;
// integer ranges include the lower end and exclude the upper one.
class Random {
public:
    static void InitState(uint64_t seed);
    static float Range(float min, float max);
    static int Range(int min, int max);
    static float value();  // [0, 1], both ends included
    static uint64_t NextBits();
    static uint64_t state() { return _state; }

private:
    static inline uint64_t _state = 0x9E3779B97F4A7C15ull;
};

}  // namespace engine
