/*
 * Computes local time as a start value plus elapsed monotonic time, all in 100 ns ticks. The
 * constructor reads the wall clock, the monotonic origin and the zone offset once, and later
 * readings ask the monotonic source alone. The offset therefore stays fixed for the life of the
 * clock, even across a daylight saving change.
 */
#include "engine/platform/TrustedClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <time.h>

namespace engine {

namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks since 0001-01-01

int64_t SystemUtcOffset(int64_t utcMicros) {
    std::time_t t = static_cast<std::time_t>(utcMicros / 1'000'000);
    std::tm local{};
    // If the zone cannot be worked out, local time is taken to equal UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

// Time since boot, counting time spent asleep (a phone in a pocket), where the system offers it.
int64_t SinceBootNanos() {
#ifdef CLOCK_BOOTTIME
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0) return int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
#endif
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TrustedClock::Sources TrustedClock::SystemSources() {
    using namespace std::chrono;
    return {
        [] { return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count(); },
        SinceBootNanos,
        SystemUtcOffset,
    };
}

TrustedClock::TrustedClock(Sources sources, std::optional<DateTime> fixedLocalStart)
    : _sources(std::move(sources)) {
    int64_t wall = _sources.wallUtcMicros();
    _startMonotonic = _sources.monotonicNanos();
    _utcOffsetSeconds = _sources.utcOffsetSeconds(wall);
    // A microsecond is 10 ticks, hence `wall * 10`. A fixed start is already local, so no offset
    // is added to it.
    _startLocalTicks = fixedLocalStart
                           ? fixedLocalStart->Ticks()
                           : kUnixEpochTicks + wall * 10 + _utcOffsetSeconds * DateTime::TicksPerSecond;
}

int64_t TrustedClock::NowTicks() const {
    // Elapsed time is held at zero or above. After 2.5 s, 2,500,000,000 ns / 100 adds 25,000,000
    // ticks.
    int64_t elapsed = std::max<int64_t>(0, _sources.monotonicNanos() - _startMonotonic);
    return _startLocalTicks + elapsed / 100;
}

double TrustedClock::SecondsSinceStart() const {
    return static_cast<double>(std::max<int64_t>(0, _sources.monotonicNanos() - _startMonotonic)) * 1e-9;
}

namespace {
TrustedClock& Instance() {
    static TrustedClock clock;
    return clock;
}
}  // namespace

TrustedClock& TrustedClock::Get() {
    return Instance();
}
void TrustedClock::Set(TrustedClock clock) {
    Instance() = std::move(clock);
}

}  // namespace engine
