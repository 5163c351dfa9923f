#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GameScripts {

// A local wall-clock moment as a count of 100-nanosecond ticks since 0001-01-01 00:00, the range
// and resolution of the dates in the stored progress.
class DateTime {
public:
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;  // 0001-01-01 00:00, the earliest moment
    // Clamped into 0001-01-01 .. 9999-12-31.
    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime d;
        d._ticks = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
        return d;
    }
    // Empty when the fields are not a valid calendar moment.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    // The system clock's present moment in local time.
    static DateTime SystemNow();

    constexpr int64_t TicksCount() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Midnight of the same day.
    DateTime Date() const;

    // The stored tick form: the UTC moment in the low 62 bits, bit 63 marking a local time.
    int64_t ToBinary() const;
    // Empty when the value lies outside the valid range.
    static std::optional<DateTime> FromBinary(int64_t value);
    std::string ToTickText() const;
    // Empty when the text is not a 64-bit decimal integer or names no valid moment.
    static std::optional<DateTime> ParseTickText(std::string_view text);

    // "yyyyMMdd".
    std::string ToDayText() const;
    // Midnight of the day, or empty when the text is not exactly a valid "yyyyMMdd".
    static std::optional<DateTime> ParseDayText(std::string_view text);

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr DateTime operator+(DateTime d, Ticks span) { return FromTicks(d._ticks + span.count()); }
    friend constexpr DateTime operator-(DateTime d, Ticks span) { return FromTicks(d._ticks - span.count()); }
    friend constexpr Ticks operator-(DateTime a, DateTime b) { return Ticks(a._ticks - b._ticks); }

private:
    int64_t _ticks = 0;
};

}  // namespace GameScripts
