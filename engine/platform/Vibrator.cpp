/*
 * Plays a pause/vibration pattern as a small state machine driven by Update. Start cleans the
 * pattern and enters step 0, Enter switches the motor on for odd steps, and Update counts the
 * current step down and moves to the next. Both Vibrate calls cancel first, so one pattern plays
 * at a time, and Update must be called regularly for a pattern to advance.
 */
#include "engine/platform/Vibrator.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int64_t kLongest = 60'000;  // one vibration step, in ms
constexpr uint16_t kStrength = 0xC000;

uint32_t ClampMs(int64_t ms) {
    return static_cast<uint32_t>(std::clamp<int64_t>(ms, 0, kLongest));
}
}  // namespace

void Vibrator::SetMotor(Motor motor) {
    _motor = std::move(motor);
}

void Vibrator::Run(uint32_t milliseconds) {
    if (_motor)
        _motor(milliseconds);
    else
        ControllerRumble(milliseconds);
}

void Vibrator::ControllerRumble(uint32_t milliseconds) {
    static SDL_GameController* pad = nullptr;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        if (pad && !SDL_GameControllerGetAttached(pad)) {
            SDL_GameControllerClose(pad);
            pad = nullptr;
        }
        // While no pad is held, each call looks again, so a controller plugged in later is picked
        // up.
        for (int i = 0; !pad && i < SDL_NumJoysticks(); ++i)
            if (SDL_IsGameController(i)) pad = SDL_GameControllerOpen(i);
    }
    uint16_t strength = milliseconds ? kStrength : 0;
    if (pad && SDL_GameControllerRumble(pad, strength, strength, milliseconds) == 0) return;
    if (milliseconds)
        Log::Debug("Vibrate {} ms", milliseconds);
    else
        Log::Debug("Vibration stopped");
}

void Vibrator::Vibrate(int64_t milliseconds) {
    Cancel();
    _pattern.assign({0, milliseconds});  // in the last pattern's room: a buzz on every hit allocates nothing
    Start(-1);
}

void Vibrator::Vibrate(std::vector<int64_t> pattern, int repeat) {
    Cancel();
    _pattern = std::move(pattern);
    Start(repeat);
}

void Vibrator::Start(int repeat) {
    // Clamping comes before the sum below: with negatives gone, a sum of 0 means every step in the
    // tail is 0.
    for (auto& ms : _pattern) ms = ClampMs(ms);
    bool repeats = repeat >= 0 && static_cast<size_t>(repeat) < _pattern.size();
    // A repeating tail with no length would spin forever.
    if (repeats && std::accumulate(_pattern.begin() + repeat, _pattern.end(), int64_t{0}) == 0)
        repeats = false;
    if (_pattern.empty()) return;
    _repeat = repeats ? repeat : -1;
    _active = true;
    Enter(0);
    Update(0);  // a leading pause of 0 starts the motor now
}

void Vibrator::Enter(size_t index) {
    _index = index;
    _stepLeft = static_cast<double>(_pattern[index]) / 1000.0;
    if (index % 2 == 1 && _pattern[index] > 0) Run(static_cast<uint32_t>(_pattern[index]));
}

void Vibrator::Update(float unscaledDt) {
    if (!_active) return;
    _stepLeft -= unscaledDt;
    while (_active && _stepLeft <= 0) {
        // The overshoot is taken off the next step so that lateness does not add up. With 0.02 s
        // left and a frame of 0.05 s, the carry is -0.03, and a 100 ms step starts with 0.07 s to
        // go.
        double carry = _stepLeft;
        size_t next = _index + 1;
        if (next >= _pattern.size()) {
            if (_repeat < 0) {
                _active = false;
                return;
            }
            next = static_cast<size_t>(_repeat);
        }
        Enter(next);
        _stepLeft += carry;
    }
}

void Vibrator::Cancel() {
    // Must be worked out before the state is cleared; a pause has no motor to stop.
    bool wasOn = _active && _index % 2 == 1;
    _active = false;
    _pattern.clear();
    if (wasOn) Run(0);
}

}  // namespace engine
