#pragma once
#include "engine/core/Time.h"

namespace GameScripts {

// Lets a paying button act once per tap: a second press within `window` seconds of real time (a double tap,
// two fingers) is ignored.
class PressGuard {
public:
    static constexpr double kWindow = 0.35;

    bool Accept() {
        const double now = engine::Time::unscaledTime;
        if (_accepted && now - _last < kWindow) return false;
        _accepted = true;
        _last = now;
        return true;
    }

private:
    double _last = 0;
    bool _accepted = false;
};

}  // namespace GameScripts
