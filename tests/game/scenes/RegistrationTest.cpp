// Kits, bosses and stages register themselves from their own folders: what the boot finds registered.
#include <gtest/gtest.h>

#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/core/Registration.h"
#include "game/core/SceneIndex.h"
#include "game/session/GameBoot.h"
#include "game/scenes/SceneRegistry.h"
#include "game/scenes/StageBuilder.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/skills/SkillKits.h"

namespace {

using GameScripts::PlayerName;
using GameScripts::SkillKits;

// Registrations outlive a single test because they belong to the process, so each test starts from
// a reset and ends with one.
class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { game::GameBoot::ResetProcess(); }
    void TearDown() override { game::GameBoot::ResetProcess(); }
};

TEST_F(RegistrationTest, TheBootRegistersKenshinsKitAndTheFirstStageFromTheirOwnFolders) {
    // Shows that the stage is not there yet, so that finding it later is the work of Register.
    ASSERT_FALSE(engine::SceneManager::IsRegistered(game::SceneIndex::FirstStage));
    game::SceneRegistry::Register();
    EXPECT_TRUE(SkillKits::IsRegistered(PlayerName::Kenshin));
    EXPECT_TRUE(engine::SceneManager::IsRegistered(game::SceneIndex::FirstStage));
    EXPECT_TRUE(engine::Resources::Has("Players/Player_3"));
}

TEST_F(RegistrationTest, AKitThatBuildsNothingLeavesTheHeroTheSharedSkillSystem) {
    // The builder returns null, which makes Build fall back to the plain skill system.
    SkillKits::Register(PlayerName::Thor, [](engine::GameObject*) { return nullptr; });
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    GameScripts::SkillSystem* skills = SkillKits::Build(hero, PlayerName::Thor);
    ASSERT_NE(skills, nullptr);
    // Compares the exact class of the object. A kit's own class derived from SkillSystem would
    // fail here, while a cast to the base would let it through.
    EXPECT_EQ(typeid(*skills), typeid(GameScripts::SkillSystem));
    // The fallback is a component on the hero, not a loose object.
    EXPECT_EQ(hero->GetComponent<GameScripts::SkillSystem>(), skills);
    game::Registrations::RunAll();  // Thor's own kit again
    engine::World::Get().Reset();
}

TEST_F(RegistrationTest, AHeroIsOfferedExactlyWhenHisKitHasLandedAndRavenTheFirstHeroAlways) {
    game::Registrations::RunAll();
    ASSERT_TRUE(GameScripts::HeroSkillLibrary::Load());
    for (int i = 0; i < GameScripts::kPlayerNameCount; ++i) {
        const auto hero = static_cast<PlayerName>(i);
        SCOPED_TRACE(i);
        // Raven counts as offered whether or not a kit is registered for him.
        const bool offered = hero == PlayerName::Raven || SkillKits::IsRegistered(hero);
        // Fails both ways: for a hero whose kit is registered but who is still marked as
        // developing, and for one opened without a kit.
        EXPECT_EQ(GameScripts::HeroSkillLibrary::Get(hero)->isDeveloping, !offered)
            << "content/heroes/skills.json: isDeveloping goes false when the hero's kit lands";
    }
}

TEST_F(RegistrationTest, AStageFileNamesItsSceneryAndPlatformsAndAMissingNameIsLoggedWithTheFirstStagesFile) {
    game::StageBuilder::Files files = game::StageBuilder::Read("stages/stage1.json");
    EXPECT_EQ(files.level, "stages/stage1.json");
    EXPECT_EQ(files.scenery, "stages/stage1_scenery.json");
    EXPECT_EQ(files.platforms, "stages/platforms.json");

    engine::LogCapture log;
    // The whole result is replaced, so the names below come from this read and not from the good
    // file above, though they are the same.
    files = game::StageBuilder::Read("stages/no-such-stage.json");
    EXPECT_EQ(files.scenery, "stages/stage1_scenery.json");
    EXPECT_EQ(files.platforms, "stages/platforms.json");
    EXPECT_TRUE(log.Contains("no-such-stage.json"));
}

}  // namespace
