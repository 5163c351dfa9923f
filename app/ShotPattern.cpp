/*
 * Splits a screenshot name at its number mark into the text before and after, then joins the two
 * around a picture number. Parse refuses malformed names, so Name has no failure case.
 */
#include "app/ShotPattern.h"

#include <string>

namespace app {

std::optional<ShotPattern> ShotPattern::Parse(std::string_view name) {
    ShotPattern p;
    std::string* out = &p._before;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '%') {
            *out += name[i];
            continue;
        }
        if (i + 1 < name.size() && name[i + 1] == '%') {
            *out += '%';
            ++i;
            continue;
        }
        // "%d" or "%0Nd", once.
        size_t j = i + 1;
        int width = 0;
        if (j + 2 < name.size() && name[j] == '0' && name[j + 1] >= '1' && name[j + 1] <= '9') {
            width = name[j + 1] - '0';
            j += 2;
        }
        if (p._numbered || j >= name.size() || name[j] != 'd') return std::nullopt;
        p._numbered = true;
        p._width = width;
        // Later text goes behind the number; a second mark is refused above.
        out = &p._after;
        i = j;
    }
    return p;
}

std::string ShotPattern::Name(int n) const {
    if (!_numbered) return _before;
    std::string digits = std::to_string(n);
    // The width is a minimum: with %03d, 7 gives 007 and 1234 stays whole.
    if (digits.size() < static_cast<size_t>(_width))
        digits.insert(0, static_cast<size_t>(_width) - digits.size(), '0');
    return _before + digits + _after;
}

}  // namespace app
