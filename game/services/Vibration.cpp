/*
 * Passes buzz requests to the platform's vibrator while both switches allow it; a refused request
 * is dropped, not kept for later.
 */
#include "game/services/Vibration.h"

#include "engine/platform/Vibrator.h"
#include "game/progress/PlayerPrefManager.h"

namespace GameScripts {

bool Vibration::isAllowed() {
    return isEnable && PlayerPrefManager::isVibrateEnable();
}

void Vibration::Vibrate() {
    Vibrate(kDefaultMilliseconds);
}

void Vibration::Vibrate(int64_t milliseconds) {
    if (isAllowed()) engine::Vibrator::Vibrate(milliseconds);
}

void Vibration::Vibrate(std::vector<int64_t> pattern, int repeat) {
    if (isAllowed()) engine::Vibrator::Vibrate(std::move(pattern), repeat);
}

// Not gated by isAllowed, so a repeating buzz can still be stopped after vibration is switched
// off.
void Vibration::Cancel() {
    engine::Vibrator::Cancel();
}

}  // namespace GameScripts
