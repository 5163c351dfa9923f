#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

// Typed reads of authored audio data: a missing member gives the default silently,
// a member of the wrong kind gives the default with a warning naming where it was.
class AudioJson {
public:
    static float Float(const nlohmann::json& obj, std::string_view key, float fallback, std::string_view where);
    static int Int(const nlohmann::json& obj, std::string_view key, int fallback, std::string_view where);
    static std::string String(const nlohmann::json& obj, std::string_view key, std::string_view fallback,
                              std::string_view where);
    // A frequency given in hertz (440) or as a note name ("A4", "C#5", "Eb3").
    static float Frequency(const nlohmann::json& obj, std::string_view key, float fallback, std::string_view where);
    // Member `key` when it is an object, else null (with a warning when it is present but not an object).
    static const nlohmann::json* Object(const nlohmann::json& obj, std::string_view key, std::string_view where);
    static const nlohmann::json* Array(const nlohmann::json& obj, std::string_view key, std::string_view where);
    // Parses a whole file; null with an error line when it cannot be read or is not an object.
    static nlohmann::json ReadFile(const std::string& path);
};

}  // namespace engine
