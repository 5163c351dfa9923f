/*
 * Holds one shared table from owner to list name to clip names, filled from JSON by Load. Only
 * names are stored; Clips looks them up in the audio library at each call, so the library must be
 * filled before players are built.
 */
#include "game/audio/SoundSets.h"

#include <map>

#include "engine/audio/AudioJson.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Log.h"

namespace game {

namespace {

using Lists = std::map<std::string, std::vector<std::string>, std::less<>>;
using Sets = std::map<std::string, Lists, std::less<>>;

// Built on first use, so it does not depend on the initialisation order of other statics.
Sets& AllSets() {
    static Sets sets;
    return sets;
}

Lists ReadLists(const std::string& owner, const nlohmann::json& lists) {
    Lists out;
    for (const auto& [name, clips] : lists.items()) {
        // The entry is made before the type check, so a malformed list still exists, empty, and
        // Names finds it without a warning.
        auto& names = out[name];
        if (!clips.is_array()) {
            engine::Log::Warning("Audio: sound set {}.{} should be a list of clip names", owner, name);
            continue;
        }
        // An entry that is not a string becomes an empty name to hold its index: ["a", 5, "b"] is
        // kept as "a", "", "b", and Clips gives null for slot 1.
        for (const auto& c : clips) names.push_back(c.is_string() ? c.get<std::string>() : std::string{});
    }
    return out;
}

}  // namespace

bool SoundSets::Load(const std::filesystem::path& file) {
    // Emptied before reading, so a failed load leaves no sets rather than the previous ones.
    Clear();
    const auto doc = engine::AudioJson::ReadFile(file.string());
    if (doc.is_null()) return false;
    for (const auto& [owner, lists] : doc.items()) {
        if (lists.is_object()) AllSets()[owner] = ReadLists(owner, lists);
        else engine::Log::Warning("Audio: sound set {} should be an object of lists", owner);
    }
    return true;
}

void SoundSets::Clear() {
    AllSets().clear();
}

std::vector<std::string> SoundSets::Names(std::string_view owner, std::string_view list) {
    auto set = AllSets().find(owner);
    if (set != AllSets().end())
        if (auto it = set->second.find(list); it != set->second.end()) return it->second;
    engine::Log::Warning("Audio: no sound set {}.{}", owner, list);
    return {};
}

std::vector<const engine::AudioClip*> SoundSets::Clips(std::string_view owner, std::string_view list) {
    std::vector<const engine::AudioClip*> clips;
    for (const auto& name : Names(owner, list))
        clips.push_back(name.empty() ? nullptr : engine::AudioLibrary::Find(name));
    return clips;
}

std::vector<std::string> SoundSets::Owners() {
    std::vector<std::string> owners;
    for (const auto& [owner, lists] : AllSets()) owners.push_back(owner);
    return owners;
}

}  // namespace game
