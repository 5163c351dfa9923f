/*
 * Converts between calendar fields, 100 ns ticks and ISO text. Both tick directions go through a
 * day count on a calendar whose year starts in March, which puts the leap day last and spares the
 * month formulas a special case. ParseIso returns only dates that pass IsValid, and FromTicks
 * clamps its input, while Ticks and ToIso use the fields as they are, so a hand-filled value
 * should be checked first.
 */
#include "engine/platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, since it indexes the table; IsValid tests the month before calling this.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 0001-01-01 (Hinnant's days-from-civil shifted to year 1).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as months 10 and 11 of the year before. For 0001-01-01 that gives
    // y = 0 and doy = (153 * 10 + 2) / 5 = 306, and 306 - 306 is day 0.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 based -> 0001-01-01 based
}

void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    days += 306;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t doe = days - era * 146097;
    // Takes out the leap days gathered so far before dividing by 365; otherwise days at the end of
    // a year could fall into the next one.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Digits only: from_chars would take a sign, and "08:-0:00" is no time.
bool ReadInt(std::string_view text, size_t pos, size_t len, int& out) {
    if (pos + len > text.size()) return false;
    out = 0;
    for (char c : text.substr(pos, len)) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

int64_t DateTime::Ticks() const {
    int64_t days = DaysFromCivil(year, month, day);
    int64_t seconds = hour * 3600 + minute * 60 + second;
    return days * TicksPerDay + seconds * TicksPerSecond + millisecond * TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    DateTime t;
    CivilFromDays(ticks / TicksPerDay, t.year, t.month, t.day);
    int64_t rest = ticks % TicksPerDay;
    t.hour = static_cast<int>(rest / (3600 * TicksPerSecond));
    t.minute = static_cast<int>(rest / (60 * TicksPerSecond) % 60);
    t.second = static_cast<int>(rest / TicksPerSecond % 60);
    // Ticks below a millisecond are dropped, so converting back can give up to 9,999 ticks less.
    t.millisecond = static_cast<int>(rest / TicksPerMillisecond % 1000);
    return t;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    DateTime t;
    // The length is tested first, which makes the fixed indexes valid.
    bool shape = text.size() == 19 && text[4] == '-' && text[7] == '-' &&
                 (text[10] == 'T' || text[10] == ' ') && text[13] == ':' && text[16] == ':';
    if (!shape || !ReadInt(text, 0, 4, t.year) || !ReadInt(text, 5, 2, t.month) ||
        !ReadInt(text, 8, 2, t.day) || !ReadInt(text, 11, 2, t.hour) || !ReadInt(text, 14, 2, t.minute) ||
        !ReadInt(text, 17, 2, t.second))
        return std::nullopt;
    if (!t.IsValid()) return std::nullopt;
    return t;
}

std::string DateTime::ToIso() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

}  // namespace engine
