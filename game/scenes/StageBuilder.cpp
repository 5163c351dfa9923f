/*
 * Turns a level file into a running stage. Read collects the names of the content files, and Build
 * passes them to the builders in turn. The platforms file serves twice, for the platforms and for
 * the coin groups that join the item pools. The level manager is added last, once the platforms
 * and pools it works with have been built.
 */
#include "game/scenes/StageBuilder.h"

#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/audio/MusicPlay.h"
#include "game/core/PoolKey.h"
#include "game/player/InputController.h"
#include "game/run/LevelManager.h"
#include "game/run/LevelSettings.h"
#include "game/scenes/CoinGroupBuilder.h"
#include "game/scenes/PlatformBuilder.h"
#include "game/scenes/StagePools.h"
#include "game/scenes/StageSceneryBuilder.h"
#include "game/scenes/StageZones.h"

namespace game {

namespace {

// Gives null when no template is registered under the path, so callers must expect that.
engine::GameObject* Copy(const std::string& path, engine::Transform* parent) {
    engine::Template t = engine::Resources::Load(path);
    return t ? t.Instantiate(parent) : nullptr;
}

// Enemies and traps stand on their platforms as its own children, restored when it is placed again.
engine::GameObject* MakeEnemy(CustomPool::PoolKey kind, engine::Transform* parent) {
    std::string name = CustomPool::ToString(kind);
    // Matches at the start of the name only: a key written "Trap_X" loads "Traps/Trap_X", and
    // other names load from "Enemies/".
    bool trap = name.rfind("Trap_", 0) == 0;
    return Copy((trap ? "Traps/" : "Enemies/") + name, parent);
}

}  // namespace

StageBuilder::Files StageBuilder::Read(const std::string& levelFile) {
    engine::ContentFile file = engine::ContentFile::Load(levelFile);
    engine::ContentFile::Node root = file.Root();
    return {levelFile, root["scenery"].String(StageSceneryBuilder::kStage1),
            root["platforms"].String(PlatformBuilder::kPlatforms), root.String("music", "MusicStage")};
}

void StageBuilder::Build(const Files& files) {
    StageSceneryBuilder::Build(files.scenery);
    PlatformBuilder::Build(files.platforms, MakeEnemy);
    auto coinGroups = CoinGroupBuilder::RegisterTemplates(
        files.platforms, [](engine::Transform* parent) { return Copy("Items/Coin", parent); });
    // The largest coin group of the platforms file sets how many collect effects are made ready.
    StagePools::Build(std::move(coinGroups), CoinGroupLayout::MostCoins(CoinGroupLayout::Load(files.platforms)));
    MusicPlay::Create(files.music);
    StageZones::Build(StageZonesData::Load(files.level));
    engine::GameObject::Create("InputController")->AddComponent<GameScripts::InputController>();
    engine::GameObject::Create("LevelManager")
        ->AddComponent<GameScripts::LevelManager>(GameScripts::LevelSettings::Load(files.level));
}

}  // namespace game
