/*
 * Converts between local wall-clock ticks, calendar fields and the two stored texts, a tick number
 * and a yyyyMMdd day. Calendar work goes through std::chrono days, shifted by the distance between
 * year 1 and the Unix epoch. Only the tick form involves UTC: ToBinary() takes the local offset
 * away and FromBinary() adds it back, so a value stored in one time zone reads as the matching
 * local time in another.
 */
#include "game/progress/DateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace GameScripts {

namespace {

using namespace std::chrono;

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr int64_t kDaysBeforeUnixEpoch = 719'162;  // 0001-01-01 .. 1970-01-01
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * kTicksPerDay;
constexpr uint64_t kLocalFlag = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

// Rounds down where plain division rounds towards zero, so a moment one tick before 1970 falls in
// second -1, not second 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Seconds east of UTC that local time has at the given UTC moment.
int64_t OffsetAtUtc(int64_t utcTicks) {
    std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
    std::tm local{};
    // If the C library can't convert the moment, local time is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff * kTicksPerSecond;
}

int64_t UtcFromLocal(int64_t localTicks) {
    // The offset depends on the UTC moment, which isn't known yet, so the first lookup uses the
    // local ticks as if they were UTC. The second looks at the resulting guess, which is closer to
    // the true moment and matters near a clock change.
    int64_t guess = localTicks - OffsetAtUtc(localTicks);
    return localTicks - OffsetAtUtc(guess);
}

year_month_day Civil(int64_t ticks) { return year_month_day{sys_days{days{ticks / kTicksPerDay - kDaysBeforeUnixEpoch}}}; }

int64_t TimeOfDay(int64_t ticks) { return ticks % kTicksPerDay / kTicksPerSecond; }

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int y, int m, int d, int hour, int minute, int second) {
    bool fieldsOk = y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= 31 && hour >= 0 && hour < 24 &&
                    minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!fieldsOk) return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // The range check lets through days such as 30 February; the calendar check catches them.
    if (!ymd.ok()) return std::nullopt;
    int64_t dayIndex = sys_days{ymd}.time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return FromTicks(dayIndex * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::SystemNow() {
    auto sinceEpoch = duration_cast<Ticks>(system_clock::now().time_since_epoch()).count();
    int64_t utc = kUnixEpochTicks + sinceEpoch;
    return FromTicks(utc + OffsetAtUtc(utc));
}

int DateTime::Year() const { return static_cast<int>(Civil(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(_ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(_ticks) / 3600); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(_ticks) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(_ticks) % 60); }
DateTime DateTime::Date() const { return FromTicks(_ticks - _ticks % kTicksPerDay); }

int64_t DateTime::ToBinary() const {
    int64_t utc = UtcFromLocal(_ticks);
    // A local moment early on 0001-01-01 east of UTC wraps below the ceiling, as the stored form does.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalFlag);
}

std::optional<DateTime> DateTime::FromBinary(int64_t value) {
    auto bits = static_cast<uint64_t>(value);
    auto ticks = static_cast<int64_t>(bits & kTicksMask);
    if (bits & kLocalFlag) {
        // Undoes the wrap made in ToBinary(). At two hours east, local 01:00 on the first day is
        // stored as the ceiling minus one hour; here it becomes minus one hour, and the offset
        // brings it back to 01:00.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
        ticks += OffsetAtUtc(ticks);
    }
    // Without the local flag the ticks are a wall-clock value as they stand.
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return FromTicks(ticks);
}

std::string DateTime::ToTickText() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::ParseTickText(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Trailing characters fail as well as overflow and empty text, since parsing must stop exactly
    // at the end.
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return FromBinary(value);
}

std::string DateTime::ToDayText() const { return fmt::format("{:04}{:02}{:02}", Year(), Month(), Day()); }

std::optional<DateTime> DateTime::ParseDayText(std::string_view text) {
    if (text.size() != 8) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    // Relies on the length and digit checks above, so it needs no error path of its own.
    auto number = [&](size_t pos, size_t count) {
        int n = 0;
        for (char c : text.substr(pos, count)) n = n * 10 + (c - '0');
        return n;
    };
    return FromCivil(number(0, 4), number(4, 2), number(6, 2));
}

}  // namespace GameScripts
