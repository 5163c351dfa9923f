// Every boss as its template builds it: the animations and events its states wait for are on its rig (a
// missing one would leave the boss stuck in that state and the stage with no way on), and its shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/core/PhysicsLayers.h"
#include "game/enemies/BossHorseMan.h"
#include "game/enemies/BossLilith.h"
#include "game/enemies/BossLilithSkill1.h"
#include "game/enemies/BossMedusa.h"
#include "game/enemies/BossSlender.h"
#include "game/enemies/BossTable.h"
#include "game/run/BossKinds.h"
#include "game/scenes/bosses/BossTemplates.h"

namespace {

using GameScripts::BaseBoss;

// World and resources are cleared on both sides of a test, and the templates are registered after
// the clearing, since both tests load bosses and shots by path through the resources.
class BossTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Resources::Clear();
        game::BossTemplates::Register();
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::Resources::Clear();
    }

    // One animation a boss needs on its rig. A braced entry with a name alone leaves attackEvent
    // false, so just the animation is asked for.
    struct Wanted {
        std::string animation;
        bool attackEvent = false;  // the state acts on the animation's eventAttack
    };
    // What the boss's states play and wait for, by the names the boss itself uses.
    static std::vector<Wanted> WantedBy(const BaseBoss& boss) {
        // These six are asked of every boss. The casts below add to them by type and do not
        // exclude one another, so a boss matching several of them collects the names of each.
        std::vector<Wanted> wanted{{boss.appearAnimationName}, {boss.idleAnimationName}, {boss.moveAnimationName},
                                   {boss.hurtAnimationName},   {boss.gonnaDieAnimation}, {boss.dieAnimationName}};
        if (auto* typeA = dynamic_cast<const GameScripts::BossTypeA*>(&boss)) {
            // Medusa's range attack is asked for without the event, and her extra ready animation
            // is added further down. For every other BossTypeA both attacks must carry the event.
            const bool shoots = !dynamic_cast<const GameScripts::BossMedusa*>(&boss);
            wanted.push_back({typeA->meleAttackAnimationName, true});
            wanted.push_back({typeA->rangeAttackAnimationName, shoots});
        }
        if (auto* medusa = dynamic_cast<const GameScripts::BossMedusa*>(&boss))
            wanted.push_back({medusa->readyRangeAttackAnimationName});
        if (auto* lilith = dynamic_cast<const GameScripts::BossLilith*>(&boss)) {
            for (const std::string* name : {&lilith->rangeAttackType1_1Name, &lilith->rangeAttackType1_2Name,
                                            &lilith->rangeAttackType1_3Name})
                wanted.push_back({*name});
            // Of Lilith's range attacks just this one must carry the event; the three type 1
            // animations need only exist.
            wanted.push_back({lilith->rangeAttackType2Name, true});
        }
        return wanted;
    }
};

TEST_F(BossTemplatesTest, EveryBossRigHasEveryAnimationAndEventItsStatesWaitFor) {
    const GameScripts::BossTable table = GameScripts::BossTable::Load();
    // The names below are written out by hand, so this count fails when the table gains or loses a
    // boss and the list has to follow.
    ASSERT_EQ(table.bosses.size(), 4u);
    for (const char* name : {"HorseMan", "Medusa", "Slender", "Lilith"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(GameScripts::BossKinds::IsRegistered(name)) << "the stages name their bosses so";
        engine::GameObject* go = engine::Resources::Load(GameScripts::BossKinds::PathOf(name)).Instantiate();
        ASSERT_TRUE(go);
        auto* boss = go->GetComponent<BaseBoss>();
        ASSERT_TRUE(boss);
        EXPECT_EQ(go->layer, game::Layer::Enemy);
        // This has to be a fatal check: the next line goes through the skeleton's animation state
        // to reach the rig data, and needs both to be there.
        ASSERT_TRUE(boss->skeletonAnimation && boss->skeletonAnimation->HasSkeleton());
        const engine::anim::SkeletonData& rig = boss->skeletonAnimation->AnimationState()->Data();
        for (const Wanted& w : WantedBy(*boss)) {
            SCOPED_TRACE(w.animation);
            const engine::anim::Animation* animation = rig.FindAnimation(w.animation);
            // Fatal because the lines below read the animation. The first missing one therefore
            // ends the whole test, and bosses later in the list go unchecked until it is put
            // right.
            ASSERT_TRUE(animation) << "missing on " << name << "'s rig";
            EXPECT_GT(animation->duration, 0);
            if (!w.attackEvent) continue;
            bool hasEvent = false;
            // The event name is taken from the boss itself, and one match anywhere among the
            // animation's events is enough.
            for (const auto& e : animation->events) hasEvent = hasEvent || e.Name() == boss->eventAttack;
            EXPECT_TRUE(hasEvent) << "nothing would land or leave";
        }
    }
}

TEST_F(BossTemplatesTest, LilithsOrbsLiveLongEnoughToEnterTheViewAndTheOtherShotsHurtTheHero) {
    for (const char* key : {"HorseManBossSkill1", "SlenderBossSkill1", "LilithSkill1", "LilithSkill2"}) {
        SCOPED_TRACE(key);
        engine::Template t = engine::Resources::Load(std::string("Projectiles/") + key);
        ASSERT_TRUE(t);
        engine::GameObject* go = t.Instantiate();
        EXPECT_EQ(go->layer, game::Layer::Projectile);
        EXPECT_TRUE(go->GetComponent<GameScripts::BossSkillProjectile>());
    }
    engine::GameObject* orb = engine::Resources::Load("Projectiles/LilithSkill1").Instantiate();
    auto* barrage = orb->GetComponent<GameScripts::BossLilithSkill1>();
    ASSERT_TRUE(barrage);
    // The farthest orb of a volley of three starts this far beyond the right edge; it must not be culled there.
    const float farthest = GameScripts::BossLilith::kSpawnBeyondEdge.y + 2 * GameScripts::BossLilith::kVolleySpacing;
    // Orbs 0, 1 and 2 of a volley lie at most two spacings apart, hence the factor 2 above. The
    // comparison is strict, so an offset exactly equal to the farthest start fails too.
    EXPECT_GT(barrage->cullOffsetX, farthest);
}

}  // namespace
