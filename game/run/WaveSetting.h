#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/run/GameConstant.h"

namespace GameScripts {

class PlatformController;

// One authored wave of a stage: how long it lasts, the base speed it sets and the platforms it places.
struct WaveSetting {
    float waveLength = 0;  // world units
    float gameSpeed = GameConstant::startGameSpeed;
    engine::Vec2 distanceBetweenPlatform;  // (min, max) gap between platforms, world units
    // Names of the stage scene's platform objects this wave may place; every object of a name counts.
    std::vector<std::string> platformNames;
    // The platforms themselves, found by name when the stage starts (or set directly).
    std::vector<engine::Handle<PlatformController>> listPlatform;
    float currentWaveDuration = 0;  // seconds left

    void GetWaveDuration() { currentWaveDuration = GameConstant::LengthToSeconds(waveLength); }
    // Seconds to the next platform: a random gap in the range.
    float delaySpawnPlatform() const;
};

}  // namespace GameScripts
