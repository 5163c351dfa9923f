/*
 * Reads typed values out of parsed audio JSON, with a fallback for what is missing or unusable.
 * Each typed reader looks its key up through Member, returns quietly when there is nothing there,
 * and reports a value of the wrong kind through WrongKind, where the caller's text says which item
 * is at fault. ReadFile supplies the document and makes sure its top level is an object.
 */
#include "engine/audio/AudioJson.h"

#include "engine/audio/Pitch.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"

namespace engine {

namespace {

// Gives null both for a missing key and when obj is no object at all, so readers treat the two
// alike. The pointer leads into obj and is good only while obj lives unchanged.
const nlohmann::json* Member(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

void WrongKind(std::string_view where, std::string_view key, std::string_view expected) {
    Log::Warning("Audio: {}: \"{}\" should be {}; using the default", where, key, expected);
}

}  // namespace

float AudioJson::Float(const nlohmann::json& obj, std::string_view key, float fallback, std::string_view where) {
    const auto* m = Member(obj, key);
    if (!m) return fallback;
    auto number = JsonNumber::Float(*m);
    if (!number) {
        WrongKind(where, key, "a number within float range");
        return fallback;
    }
    return *number;
}

int AudioJson::Int(const nlohmann::json& obj, std::string_view key, int fallback, std::string_view where) {
    const auto* m = Member(obj, key);
    if (!m) return fallback;
    auto number = JsonNumber::Int(*m);
    if (!number) {
        WrongKind(where, key, "a whole number within int range");
        return fallback;
    }
    return *number;
}

std::string AudioJson::String(const nlohmann::json& obj, std::string_view key, std::string_view fallback,
                              std::string_view where) {
    const auto* m = Member(obj, key);
    if (!m) return std::string(fallback);
    if (!m->is_string()) {
        WrongKind(where, key, "a text");
        return std::string(fallback);
    }
    return m->get<std::string>();
}

float AudioJson::Frequency(const nlohmann::json& obj, std::string_view key, float fallback, std::string_view where) {
    const auto* m = Member(obj, key);
    if (!m) return fallback;
    // A plain number is taken as hertz before any text is tried as a note name, so 440 never
    // reaches the pitch parser.
    if (auto number = JsonNumber::Float(*m)) return *number;
    float hz = 0;
    if (m->is_string() && Pitch::Parse(m->get<std::string>(), hz)) return hz;
    WrongKind(where, key, "a frequency in hertz or a note name");
    return fallback;
}

const nlohmann::json* AudioJson::Object(const nlohmann::json& obj, std::string_view key, std::string_view where) {
    const auto* m = Member(obj, key);
    // A missing member skips this and returns null without a warning; a member written as null is
    // present, so it does warn.
    if (m && !m->is_object()) {
        WrongKind(where, key, "an object");
        return nullptr;
    }
    return m;
}

const nlohmann::json* AudioJson::Array(const nlohmann::json& obj, std::string_view key, std::string_view where) {
    const auto* m = Member(obj, key);
    if (m && !m->is_array()) {
        WrongKind(where, key, "a list");
        return nullptr;
    }
    return m;
}

nlohmann::json AudioJson::ReadFile(const std::string& path) {
    auto file = OutsideFile::Read(path, OutsideFile::kContentLimit, "Audio content");
    if (!file.ok()) {
        Log::Error("Audio: cannot open {}", path);
        return nullptr;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the check
    // below catches.
    auto doc = nlohmann::json::parse(file.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Audio: {} is not a valid JSON object", path);
        // This becomes a JSON null, which callers can test with is_null.
        return nullptr;
    }
    return doc;
}

}  // namespace engine
