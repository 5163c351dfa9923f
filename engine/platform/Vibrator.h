#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Device vibration. The motor is the rumble of a connected game controller, or a debug log line without one;
// tests can put their own motor in. Patterns alternate pause and vibration, starting with a pause.
class Vibrator {
public:
    using Motor = std::function<void(uint32_t milliseconds)>;  // 0 stops the motor

    static void SetMotor(Motor motor);  // empty: the controller rumble
    static void Vibrate(int64_t milliseconds);
    // `repeat` is the index the pattern starts over from at its end, or -1 to play it once.
    static void Vibrate(std::vector<int64_t> pattern, int repeat);
    static void Cancel();
    static void Update(float unscaledDt);
    static bool isVibrating() { return _active; }

private:
    static void Start(int repeat);  // plays _pattern
    static void Enter(size_t index);
    static void Run(uint32_t milliseconds);
    static void ControllerRumble(uint32_t milliseconds);

    static inline Motor _motor;
    static inline std::vector<int64_t> _pattern;
    static inline int _repeat = -1;
    static inline size_t _index = 0;
    static inline double _stepLeft = 0;
    static inline bool _active = false;
};

}  // namespace engine
