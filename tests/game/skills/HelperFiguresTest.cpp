// Raven's ghost ship and Thor's storm cloud on their own, from the real templates: whom the ship rams, and the
// strike the cloud still owes as it leaves.
#include "SkillsFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/enemies/EnemyHealth.h"
#include "game/skills/raven/RavenKit.h"
#include "game/skills/thor/ThorKit.h"

using namespace GameScripts;
using skills_test::SkillsTest;

namespace {

class HelperFiguresTest : public SkillsTest {
protected:
    static RavenSkill2* Ship() {
        engine::GameObject* go = RavenKit::ShipTemplate().Instantiate();
        auto* ship = go->GetComponent<RavenSkill2>();
        ship->damage = 3;
        ship->totalDuration = 5;
        return ship;
    }
    static void Touch(RavenSkill2& ship, Enemy& enemy) {
        ship.OnTriggerEnter2D(*enemy.GetComponent<engine::Collider2D>());
    }
};

TEST_F(HelperFiguresTest, TheShipRamsAnEnemyOnceInARowAndAgainAfterAnotherOne) {
    MakeCamera({0, 0});
    RavenSkill2* ship = Ship();
    Enemy* first = MakeEnemy({40, 0});
    Enemy* second = MakeEnemy({44, 0});
    ship->Show({0, 0});
    Touch(*ship, *first);
    Touch(*ship, *first);
    EXPECT_EQ(first->hits, 1) << "the same enemy in a row counts once";
    EXPECT_EQ(first->damage, 3);
    Touch(*ship, *second);
    Touch(*ship, *first);
    EXPECT_EQ(second->hits, 1);
    EXPECT_EQ(first->hits, 2) << "after another one, the first is rammed again";
    ship->Show({0, 0});
    Touch(*ship, *first);
    EXPECT_EQ(first->hits, 3) << "a new sail forgets the last enemy";
}

TEST_F(HelperFiguresTest, TheCloudLandsItsPendingStrikeAtOnceWhenItLeaves) {
    MakeCamera({0, 0});
    engine::GameObject* go = ThorKit::CloudTemplate(nullptr).Instantiate();
    auto* cloud = go->GetComponent<Char2Skill2>();
    cloud->damage = 2;
    // Just long enough for one search after the fly-in: the strike's 0.1 s delay is still running at the end.
    cloud->durationTime = Char2Skill2::spawnTime + Char2Skill2::despawnTime + 0.05f;
    go->transform().SetPosition({0, 2.5f});
    Frame();
    // A real enemy's health: the cloud strikes only enemies that can still take a hit.
    auto* target = engine::GameObject::Create("Enemy");
    target->layer = game::Layer::Enemy;
    target->transform().SetPosition(engine::Vec2{0, 2.5f} + cloud->detectOffset);
    target->AddComponent<engine::BoxCollider2D>()->SetSize({1, 2});
    auto* below = target->AddComponent<EnemyHealth>();
    below->health = 10;
    below->ResetValue();
    cloud->Spawn();
    ASSERT_TRUE(RunUntil([&] { return cloud->isCanAttack(); }, 60));
    ASSERT_TRUE(RunUntil([&] { return cloud->currentEnemy() != nullptr; }, 10)) << "found at the first search";
    EXPECT_EQ(below->currentHealth(), 10) << "the bolt is out, its hit 0.1 s behind";
    ASSERT_TRUE(RunUntil([&] { return !cloud->isCanAttack(); }, 10)) << "its time is up";
    EXPECT_EQ(below->currentHealth(), 8) << "dealt as it leaves, once";
    Seconds(1);
    EXPECT_EQ(below->currentHealth(), 8);
    EXPECT_FALSE(cloud->tfCloud1->activeSelf()) << "flown off";
}

}  // namespace
