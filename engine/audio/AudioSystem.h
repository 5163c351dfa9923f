#pragma once
#include <filesystem>

#include "engine/audio/AudioSettings.h"

namespace engine {

// Start-up and shut-down of sound as a whole.
class AudioSystem {
public:
    // Reads <dir>/mixer.json, opens the device (or carries on silent), sets up the mixer groups
    // and synthesises every clip. Returns whether sound is live; the game works either way.
    static bool Start(const std::filesystem::path& dir);
    static void Shutdown();
    static const AudioSettings& settings();
};

}  // namespace engine
