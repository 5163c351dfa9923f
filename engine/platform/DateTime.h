#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of day (proleptic Gregorian, no zone). Ticks are 100 ns units since 0001-01-01
// 00:00, the form the stored progress keeps its dates in.
struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;

    bool operator==(const DateTime&) const = default;
    bool IsValid() const;
    int64_t Ticks() const;
    static DateTime FromTicks(int64_t ticks);
    // "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T); anything else is nullopt.
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToIso() const;
    bool SameDate(const DateTime& o) const { return year == o.year && month == o.month && day == o.day; }
};

}  // namespace engine
