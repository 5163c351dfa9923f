#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/DateTime.h"

namespace engine {

// Local time that the player cannot wind forward: the wall-clock time read once at start-up (or a fixed start
// time, --clock) plus the monotonic time elapsed since. Later changes of the device clock are ignored.
class TrustedClock {
public:
    struct Sources {
        std::function<int64_t()> wallUtcMicros;                      // microseconds since 1970-01-01 UTC
        std::function<int64_t()> monotonicNanos;                     // any origin; never goes back
        std::function<int64_t(int64_t utcMicros)> utcOffsetSeconds;  // local zone offset at that moment
    };
    static Sources SystemSources();

    explicit TrustedClock(Sources sources = SystemSources(), std::optional<DateTime> fixedLocalStart = {});

    DateTime Now() const { return DateTime::FromTicks(NowTicks()); }  // local
    int64_t NowTicks() const;                                         // local, 100 ns since 0001-01-01
    int64_t NowUtcTicks() const { return NowTicks() - _utcOffsetSeconds * DateTime::TicksPerSecond; }
    int64_t utcOffsetSeconds() const { return _utcOffsetSeconds; }
    double SecondsSinceStart() const;
    // Moves the clock by `seconds` (either way), as if that much time had passed; for scenarios and tests.
    void Advance(double seconds) { _startLocalTicks += static_cast<int64_t>(seconds * DateTime::TicksPerSecond); }

    // The clock the game reads; Platform::Init sets it up from the configuration.
    static TrustedClock& Get();
    static void Set(TrustedClock clock);

private:
    Sources _sources;
    int64_t _startLocalTicks = 0;
    int64_t _startMonotonic = 0;
    int64_t _utcOffsetSeconds = 0;
};

}  // namespace engine
