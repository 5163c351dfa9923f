/*
 * Checks a spawner that answers SpawnEnemy broadcasts by placing pooled enemies at offsets from
 * its platform. The tests send the broadcast with a receiver and a maximum, then look at which
 * copies left the pool and where they stand. Copies are returned between rounds so that each count
 * belongs to one request.
 */
#include <set>

#include "SceneryFixture.h"
#include "game/run/SpawnEnemyOnPlatform.h"

using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using CustomPool::PoolKey;
using CustomPool::PoolName;
using engine::GameObject;
using engine::Vec2;
using GameScripts::SpawnEnemyOnPlatform;

namespace {

class SpawnEnemyOnPlatformTest : public scenery_test::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        // Nothing is preloaded, so the pool has to make its copies when they are asked for.
        pools = MakePools(PoolName::PoolEnemy, {PoolKey::Enemy_Chopper}, 0);
        platform = GameObject::Create("Platform");
        platform->transform().SetPosition({30, 1});
        spawner = platform->AddComponent<SpawnEnemyOnPlatform>();
        // Offsets are relative to the platform at (30, 1): they give (31, 1.5) and (34, 1.5).
        spawner->listEnemySpawnPos = {{1, 0.5f}, {4, 0.5f}};
    }
    void Ask(GameObject* receiver, int most) {
        MessageManager::Broadcast(MessageName::SpawnEnemy, receiver, PoolKey::Enemy_Chopper, most);
    }
    size_t Out() const { return ActiveCopies(pools, PoolKey::Enemy_Chopper).size(); }
    void ReturnAll() {
        // Walks the list ActiveCopies built, not the manager's children, so returning a copy
        // cannot upset the loop.
        for (GameObject* e : ActiveCopies(pools, PoolKey::Enemy_Chopper)) pools->Despawn(PoolKey::Enemy_Chopper, e);
    }

    CustomPool::PoolObjectManager* pools = nullptr;
    GameObject* platform = nullptr;
    SpawnEnemyOnPlatform* spawner = nullptr;
};

TEST_F(SpawnEnemyOnPlatformTest, TwoOffsetsAndAMaximumOfFiveGiveOneOrTwoEnemiesOnTheOffsets) {
    std::set<size_t> counts;
    for (int round = 0; round < 40; ++round) {
        Ask(platform, 5);
        size_t n = Out();
        counts.insert(n);
        // Exact float keys are fine here: 30 + 1 and 30 + 4 have no rounding error.
        std::set<float> xs;
        for (GameObject* e : ActiveCopies(pools, PoolKey::Enemy_Chopper)) {
            xs.insert(e->transform().position().x);
            EXPECT_FLOAT_EQ(e->transform().position().y, 1.5f);
        }
        EXPECT_TRUE(xs.count(31.f));  // the first offset is always used
        if (n == 2) {
            EXPECT_TRUE(xs.count(34.f));
        }
        // Without this the next round would count these enemies as well.
        ReturnAll();
    }
    // Both counts must turn up in 40 rounds, and the maximum of 5 never gives more enemies than
    // there are offsets.
    EXPECT_EQ(counts, (std::set<size_t>{1, 2}));
}

TEST_F(SpawnEnemyOnPlatformTest, OtherReceiversAndNoRoomAreIgnored) {
    GameObject* other = GameObject::Create("Other");
    Ask(other, 5);
    Ask(nullptr, 5);
    Ask(platform, 0);
    EXPECT_EQ(Out(), 0u);
    // The same setup does spawn with room for one, so the zero above comes from the arguments and
    // not from a dead spawner.
    Ask(platform, 1);
    EXPECT_EQ(Out(), 1u);
}

TEST_F(SpawnEnemyOnPlatformTest, ADestroyedSpawnerStopsListening) {
    engine::Object::Destroy(platform);
    // A frame passes before the count is read, so that the destruction has been carried out.
    Frame();
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::SpawnEnemy), 0u);
}

}  // namespace
