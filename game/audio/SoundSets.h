#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// Which clips fill which sound player's lists, authored in the audio folder's sound_sets.json:
// { "PlayerSound": { "listAudio": [names...], "clipBaseAttack": [...] }, ... }.
// Builders fill a player with e.g. Clips("PlayerSound", "clipBaseAttack").
class SoundSets {
public:
    // Replaces the sets; false (with a log line) when the file cannot be read.
    static bool Load(const std::filesystem::path& file);
    static void Clear();
    // The clips of one list, in order; a name with no clip stays as a null slot so later slots
    // keep their index. Unknown owners or lists give an empty list and a warning.
    static std::vector<const engine::AudioClip*> Clips(std::string_view owner, std::string_view list = "listAudio");
    static std::vector<std::string> Names(std::string_view owner, std::string_view list = "listAudio");
    static std::vector<std::string> Owners();
};

}  // namespace game
