#pragma once
#include <nlohmann/json.hpp>

#include <optional>

namespace engine {

// JSON numbers as the float and int that the program keeps. A number beyond their range (1e39, 2^40) is a
// fault in the data to report, not an infinity or a wrapped-round value that reaches the game.
struct JsonNumber {
    // Empty unless `value` is a number within float range.
    static std::optional<float> Float(const nlohmann::json& value);
    // Empty unless `value` is a whole number within int range.
    static std::optional<int> Int(const nlohmann::json& value);
};

}  // namespace engine
