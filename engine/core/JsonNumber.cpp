/*
 * Narrows JSON numbers to float and int, testing the range in the wider type before each cast.
 */
#include "engine/core/JsonNumber.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

std::optional<float> JsonNumber::Float(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double d = value.get<double>();
    // Negating `<=` rather than using `>` also turns away NaN, which fails every comparison.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> JsonNumber::Int(const nlohmann::json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Read as int64_t, 18446744073709551615 would become -1 and pass the check below.
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    const int64_t i = value.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}

}  // namespace engine
