/*
 * Checks a timed item spawner: its trigger delay, the waits between objects, its end and the start
 * of a chained spawner. Settings are plain fields, and the tmp_ fields hold the values of the
 * current round, which Reset or enabling again sets back. Time is advanced in frames of 1/60 s,
 * and spawned items are counted as active copies of the pool. Items are never returned here, so
 * the counts only grow.
 */
#include <vector>

#include "SceneryFixture.h"
#include "game/run/SpawnItemController.h"

using CustomPool::PoolKey;
using CustomPool::PoolName;
using engine::GameObject;
using engine::Vec2;
using GameScripts::SpawnItemController;

namespace {

class SpawnItemControllerTest : public scenery_test::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        pools = MakePools(PoolName::PoolItem, {PoolKey::ItemMagnet, PoolKey::ItemShield});
    }
    static SpawnItemController* MakeSpawner(int objects, float min, float max, bool autoTrigger = true) {
        // Held until the function returns, so the spawner wakes with the settings below and not
        // with its defaults.
        scenery_test::Building building;
        GameObject* go = GameObject::Create("Spawner");
        go->transform().SetPosition({12, 0});
        auto* s = go->AddComponent<SpawnItemController>();
        // 0 means no limit: such a spawner never reaches its end.
        s->objectNumber = objects;
        s->delaySpawnTimeMin = min;
        s->delaySpawnTimeMax = max;
        s->isAutoTrigger = autoTrigger;
        s->poolKeys = {PoolKey::ItemMagnet};
        s->rangePosSpawnY = {1, 3};
        return s;
    }
    size_t Spawned(PoolKey key = PoolKey::ItemMagnet) const { return ActiveCopies(pools, key).size(); }

    CustomPool::PoolObjectManager* pools = nullptr;
};

// The first object comes in the first frame, the other two after waits of 0.1 s each. The chained
// spawner then waits 0.5 s, so all is done after about 0.7 s, within the 61 frames run before the
// checks.
TEST_F(SpawnItemControllerTest, ThreeObjectsThenTheChainedSpawnerRunsOnce) {
    SpawnItemController* first = MakeSpawner(3, 0.1f, 0.1f);
    SpawnItemController* second = MakeSpawner(1, 0, 0, false);
    second->poolKeys = {PoolKey::ItemShield};
    second->delayTriggerTime = 0.5f;
    // The delay was changed after the spawner woke, so Reset is needed to start the countdown from
    // the new value.
    second->Reset();
    first->listTriggerWhenSpawnEnd = {second};
    Frame();
    EXPECT_EQ(Spawned(), 1u);
    EXPECT_FALSE(second->isTriggered);
    Frame(60);
    EXPECT_EQ(Spawned(), 3u);
    EXPECT_TRUE(first->isSpawnEnd);
    EXPECT_FALSE(first->isTriggered);
    EXPECT_EQ(Spawned(PoolKey::ItemShield), 1u);  // after its own 0.5 s trigger delay
    EXPECT_TRUE(second->isSpawnEnd);
    // Five more seconds show that neither spawner starts again.
    Frame(300);
    EXPECT_EQ(Spawned(), 3u);
    EXPECT_EQ(Spawned(PoolKey::ItemShield), 1u);
}

TEST_F(SpawnItemControllerTest, EqualBoundsAlwaysWaitExactlyThatLong) {
    SpawnItemController* s = MakeSpawner(0, 2, 2);
    std::vector<int> spawnFrames;
    // 12 s at one object every 2 s leaves room for the five spawns demanded below.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        size_t before = Spawned();
        Frame();
        // The wait is checked only in a frame that placed an object.
        if (Spawned() == before) continue;
        spawnFrames.push_back(frame);
        EXPECT_EQ(s->tmp_delaySpawnTime, 2.f);
    }
    ASSERT_GE(spawnFrames.size(), 5u);
    // 2 s of countdown, then the frame that places the object.
    for (size_t i = 1; i < spawnFrames.size(); ++i) {
        // 2 s are 120 frames; the upper bound of 122 leaves room for the placing frame and for
        // rounding in the countdown.
        EXPECT_GE(spawnFrames[i] - spawnFrames[i - 1], 120);
        EXPECT_LE(spawnFrames[i] - spawnFrames[i - 1], 122);
    }
    EXPECT_FALSE(s->isSpawnEnd);  // 0 objects: no end
}

TEST_F(SpawnItemControllerTest, WaitsAreDrawnInsideTheRangeAndPositionsUseOwnXAndARandomHeight) {
    SpawnItemController* s = MakeSpawner(0, 0.05f, 0.2f);
    // 40 frames are about 0.67 s, enough for several waits of at most 0.2 s.
    for (int i = 0; i < 40; ++i) {
        size_t before = Spawned();
        Frame();
        if (Spawned() == before) continue;
        EXPECT_GE(s->tmp_delaySpawnTime, 0.05f);
        EXPECT_LE(s->tmp_delaySpawnTime, 0.2f);
        EXPECT_FLOAT_EQ(s->spawnPos.x, 12);
        EXPECT_GE(s->spawnPos.y, 1);
        EXPECT_LE(s->spawnPos.y, 3);
    }
}

TEST_F(SpawnItemControllerTest, TriggerDelayComesFirstAndEnablingAgainStartsOver) {
    SpawnItemController* s = MakeSpawner(1, 0, 0);
    s->delayTriggerTime = 1;
    s->Reset();
    // 30 frames are 0.5 s, half the trigger delay; the next 40 bring the total to about 1.17 s,
    // past it.
    Frame(30);
    EXPECT_EQ(Spawned(), 0u);
    Frame(40);
    EXPECT_EQ(Spawned(), 1u);
    EXPECT_TRUE(s->isSpawnEnd);

    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isSpawnEnd);
    EXPECT_TRUE(s->isTriggered);
    // The count and the delay are back at their full values, though the first round had used up
    // both.
    EXPECT_EQ(s->tmp_objectNumber, 1);
    EXPECT_FLOAT_EQ(s->tmp_delayTriggerTime, 1);
    Frame(70);
    // The item from the first round is still out, so the second round makes it two.
    EXPECT_EQ(Spawned(), 2u);
}

TEST_F(SpawnItemControllerTest, ASpawnerThatIsNotAutoTriggeredWaitsToBeTriggered) {
    SpawnItemController* s = MakeSpawner(2, 0, 0, false);
    Frame(30);
    EXPECT_EQ(Spawned(), 0u);
    s->isTriggered = true;
    // With no wait between objects, three frames are enough for both.
    Frame(3);
    EXPECT_EQ(Spawned(), 2u);
}

}  // namespace
