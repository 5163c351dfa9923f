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
    };
    static void Build(const Files& files);
    static Files Stage1();
};

}  // namespace game
