/*
 * Instantiates the hero, pick-up and effect templates and checks the objects that come out. Each
 * test registers one family with its Register call, loads templates from engine::Resources by
 * path, and inspects the components the game reads in play. Registration must come before loading,
 * because the fixture empties the resource registry around each test. The world is reset at the
 * same moments, so objects made by one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/CullPoolObject.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/CollectiblesItem.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatusEffect.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/HeroTemplates.h"
#include "game/scenes/ItemTemplates.h"
#include "game/skills/SkillSystem.h"

namespace {

class TemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // World and Resources are global, so they are emptied here as well as in TearDown; a test
        // then starts clean whatever ran before it in the same process.
        engine::World::Get().Reset();
        engine::Resources::Clear();
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Resources::Clear();
    }
};

TEST_F(TemplatesTest, EveryHeroTemplateCarriesItsRigMotionAndKit) {
    game::HeroTemplates::Register();
    // The expected numbers come from the same table the templates are built from, so retuning a
    // hero there needs no change here. What is checked is that the values arrive on the
    // components.
    for (const auto& h : game::HeroTemplates::Load()) {
        SCOPED_TRACE(h.name);
        engine::Template t = engine::Resources::Load(fmt::format("Players/Player_{}", h.index));
        // An ASSERT in this loop ends the whole test, so heroes after the first broken one are not
        // looked at; SCOPED_TRACE names the one that failed.
        ASSERT_TRUE(t);
        engine::GameObject* go = t.Instantiate();
        ASSERT_TRUE(go);
        EXPECT_EQ(go->layer, game::Layer::Player);
        auto* controller = go->GetComponent<GameScripts::PlayerController>();
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->jumpVelocity, h.jumpVelocity);
        EXPECT_EQ(controller->baseAttackAnimationName, h.baseAttackAnimations);
        EXPECT_TRUE(controller->groundLayerMask.Contains(game::Layer::Ground));
        EXPECT_TRUE(controller->groundLayerMask.Contains(game::Layer::Platform));
        ASSERT_TRUE(controller->skeletonAnimation);
        EXPECT_TRUE(controller->skeletonAnimation->HasSkeleton());
        EXPECT_EQ(go->GetComponent<engine::Rigidbody2D>()->gravityScale(), h.gravityScale);
        auto* skills = go->GetComponent<GameScripts::SkillSystem>();
        ASSERT_TRUE(skills);
        ASSERT_TRUE(skills->baseAttackCollider);
        EXPECT_EQ(skills->baseAttackCollider->layer, game::Layer::PlayerAttack);
        auto* status = go->GetComponent<GameScripts::PlayerStatusEffect>();
        ASSERT_TRUE(status && status->gojMagetTrigger && status->gojItemProtectEfx);
        EXPECT_EQ(status->gojMagetTrigger->layer, game::Layer::Magnet);
    }
}

TEST_F(TemplatesTest, PickUpsAreCollectableItemsWithArt) {
    game::ItemTemplates::Register();
    struct Case {
        const char* path;
        GameScripts::CollectiblesItemType type;
        bool pooled;
    };
    for (const Case& c : {Case{"Items/Coin", GameScripts::CollectiblesItemType::CoinItem, false},
                          Case{"Items/BigCoin", GameScripts::CollectiblesItemType::BigCoinItem, false},
                          Case{"Items/Magnet", GameScripts::CollectiblesItemType::MagnetItem, true},
                          Case{"Items/Shield", GameScripts::CollectiblesItemType::ShieldItem, true}}) {
        SCOPED_TRACE(c.path);
        engine::GameObject* go = engine::Resources::Load(c.path).Instantiate();
        ASSERT_TRUE(go);
        EXPECT_EQ(go->layer, game::Layer::Item);
        auto* item = go->GetComponent<GameScripts::CollectiblesItem>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->itemType, c.type);
        // Both sides are booleans: a pooled pick-up must have some key other than None, and an
        // unpooled one must have None. Which key it is does not matter here.
        EXPECT_EQ(item->poolKey != CustomPool::PoolKey::None, c.pooled);
        // Dropped in play, a pooled pick-up goes home once behind the view; a group's coin stays with its
        // group.
        auto* cull = go->GetComponent<game::CullPoolObject>();
        ASSERT_EQ(cull != nullptr, c.pooled);
        if (cull) {
            // The two components store the key separately, and they must agree for the item to be
            // culled into the pool it belongs to.
            EXPECT_EQ(cull->poolKey, item->poolKey);
        }
        auto* art = go->GetComponentInChildren<engine::anim::SkeletonAnimation>();
        ASSERT_TRUE(art && art->HasSkeleton());
        // Track 0 must hold an animation straight after Instantiate, before any frame has run, so
        // the art does not depend on a later call to start moving.
        ASSERT_TRUE(art->AnimationState()->GetCurrent(0));
    }
    // The soul box stands outside the table because only its culling is checked, not an item type
    // or a skeleton.
    engine::GameObject* box = engine::Resources::Load("Items/SoulBox").Instantiate();
    ASSERT_TRUE(box);
    auto* cull = box->GetComponent<game::CullPoolObject>();
    ASSERT_TRUE(cull);
    EXPECT_EQ(cull->poolKey, CustomPool::PoolKey::SoulBox);
}

TEST_F(TemplatesTest, PooledEffectsAreRegisteredUnderTheirKeys) {
    game::EffectTemplates::Register();
    for (const char* path : {"Efx/Efx_Player_ColGround", "Efx/Efx_Player_DoubleJump", "Efx/Efx_ItemCollect",
                             "Efx/Efx_SoulHealthFly"}) {
        SCOPED_TRACE(path);
        engine::Template t = engine::Resources::Load(path);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t.Instantiate());
    }
}

}  // namespace
