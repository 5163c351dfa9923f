#pragma once
#include "game/core/SharedValue.h"
#include <cstdint>
#include <vector>

namespace GameScripts {

// The one way the game buzzes the device (the camera's shakes among others). Nothing buzzes while isEnable is
// off or the player has switched vibration off in the settings (the stored switch, read at each buzz).
class Vibration {
public:
    static inline game::SharedValue<bool> isEnable{true};

    // A short buzz.
    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    // Alternating pause and buzz in milliseconds, starting with a pause; `repeat` is the index it starts over
    // from at its end, or -1 to play it once.
    static void Vibrate(std::vector<int64_t> pattern, int repeat);
    static void Cancel();
    // Whether a buzz would be felt now.
    static bool isAllowed();

    static constexpr int64_t kDefaultMilliseconds = 400;
};

}  // namespace GameScripts
