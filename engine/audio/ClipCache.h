#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"

namespace engine {

// Rendered clips kept on disk between launches, so a launch does not synthesise again what an earlier one
// did. A clip is found by its name under a folder for this build of the program (a rebuilt program may
// synthesise differently) and checked against a key of its authored text and the settings it was rendered
// with. The files are outside data: a short, foreign or damaged one is rendered anew and replaced. Off until
// Configure; a cache that cannot be written costs one log line and nothing else.
class ClipCache {
public:
    // `folder` empty turns the cache off. `pruneOtherBuilds` removes what earlier builds left there (for a
    // player's own folder; a folder shared by several programs at once keeps theirs).
    static void Configure(const std::filesystem::path& folder, bool pruneOtherBuilds);
    static bool enabled();
    static uint64_t Key(std::string_view authored, const AudioSettings& settings);
    // `render`, answered from the cache when it holds `name` under `key`, and stored there when not.
    static AudioClip::Rendering Wrap(const std::string& name, uint64_t key, AudioClip::Rendering render);
};

}  // namespace engine
