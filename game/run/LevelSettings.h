#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/Math.h"
#include "game/run/GroupItemSetting.h"
#include "game/run/SpecialItemSetting.h"
#include "game/run/WaveSetting.h"

namespace GameScripts {

// The authored tables of one stage (content/stages/*.json). Bad entries are reported with the file and
// field and left out; what is left is safe to run.
struct LevelSettings {
    static constexpr float kDefaultDelayActiveTime = 2.5f;

    float delayActiveTime = kDefaultDelayActiveTime;  // seconds after a run state begins before anything spawns
    engine::Vec2 startGameSpawnPoint;                 // where the hero is put when the stage starts
    float postYSpawnPlatform = 0;                     // height of platforms and soul boxes
    engine::Vec2 rangePosYSpawnItem;                  // (min, max) height of item drops
    std::string bossTemplatePath;                     // of the stage's boss kind ("boss": "HorseMan"); empty: none
    std::string levelPortalName;                      // name of the stage's end portal object; empty: none
    std::vector<GroupItemSetting> listGroupItemSetting;
    std::optional<SpecialItemSetting> specialItemSetting;  // none: the stage has no soul boxes
    std::vector<WaveSetting> listWaveSetting;

    // `path` is relative to the content folder ("stages/stage1.json").
    static LevelSettings Load(const std::string& path);
    static LevelSettings Read(engine::ContentFile& file);
};

}  // namespace GameScripts
