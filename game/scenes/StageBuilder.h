#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace game {

// A stage scene out of its content: scenery and ground, the platforms with their enemies and traps, the
// pools, the touch input and the level flow that runs its waves.
struct StageBuilder {
    struct Files {
        std::string level;     // waves, items, soul boxes, spawn point ("stages/stage1.json")
        std::string scenery;   // layers, ground, effects
        std::string platforms;  // platform layouts and coin groups
        std::string music = "MusicStage";  // the tune, a set of the audio folder's sound_sets.json
    };
    static void Build(const Files& files);
    // The files of the stage whose level table is `levelFile`: it names its "scenery" and "platforms" files
    // (a missing name is logged and the first stage's is used) and its "music" (default "MusicStage").
    static Files Read(const std::string& levelFile);
};

}  // namespace game
