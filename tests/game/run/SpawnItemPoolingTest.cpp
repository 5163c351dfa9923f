/*
 * Checks an item slot on a platform: placing the platform takes an item from the pool, and
 * retiring it gives the item back. The slot remembers its item between the two, while the item may
 * meanwhile have returned by itself or been handed out elsewhere. The tests step through these
 * cases with a pool of a single copy, so the same object comes round again.
 */
#include "SceneryFixture.h"
#include "engine/core/Log.h"
#include "game/core/PooledObject.h"
#include "game/run/Bounds2D.h"
#include "game/run/PlatformController.h"
#include "game/run/SpawnItemPooling.h"

using CustomPool::PoolKey;
using CustomPool::PoolName;
using engine::GameObject;
using engine::Vec2;
using GameScripts::PlatformController;
using GameScripts::SpawnItemPooling;

namespace {

// A platform with one item slot 1 unit right of and 1.5 above its left end.
class SpawnItemPoolingTest : public scenery_test::SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        MakeCamera();
        // One preloaded copy for each key makes reuse certain: an item returned and asked for
        // again is the same object.
        pools = MakePools(PoolName::PoolItem, {PoolKey::CoinGroup1, PoolKey::ItemMagnet}, 1);
        // The hold ends with SetUp, so platform and slot wake only after the bound and the item
        // list are set.
        scenery_test::Building building;
        GameObject* go = GameObject::Create("Platform");
        platform = go->AddComponent<PlatformController>();
        platform->bound = go->AddComponent<GameScripts::Bounds2D>(Vec2{8, 1});
        GameObject* slotObject = GameObject::Create("Slot", &go->transform());
        slotObject->transform().SetLocalPosition({1, 1.5f});
        slot = slotObject->AddComponent<SpawnItemPooling>();
        slot->listItemSpawn = {PoolKey::CoinGroup1};
    }
    // Counts active copies only, so an item that has gone back to the pool is not included.
    size_t Out(PoolKey key = PoolKey::CoinGroup1) const { return ActiveCopies(pools, key).size(); }
    static bool Free(GameObject* item) { return item->GetComponent<CustomPool::PooledObject>()->isFree; }

    CustomPool::PoolObjectManager* pools = nullptr;
    PlatformController* platform = nullptr;
    SpawnItemPooling* slot = nullptr;
};

TEST_F(SpawnItemPoolingTest, EveryPlacementButTheFirstEnableTakesAnItemAndRetiringGivesItBack) {
    Frame();
    EXPECT_EQ(Out(), 0u);  // the slot's first enable, at creation, places nothing
    platform->Spawn({20, 0});
    ASSERT_EQ(Out(), 1u);
    GameObject* item = slot->currentItem();
    ASSERT_NE(item, nullptr);
    // The slot's local offset is added to the platform's position: 20 + 1 = 21 and 0 + 1.5 = 1.5.
    EXPECT_EQ(item->transform().position(), (Vec2{21, 1.5f}));
    EXPECT_EQ(slot->currentItemKey(), PoolKey::CoinGroup1);

    platform->Despawn();
    EXPECT_EQ(Out(), 0u);
    // Uses the pointer saved earlier, because the slot lets go of its item when the platform
    // retires.
    EXPECT_TRUE(Free(item));
    EXPECT_EQ(slot->currentItem(), nullptr);
}

TEST_F(SpawnItemPoolingTest, AnItemThatWentBackByItselfIsNotReturnedTwice) {
    Frame();
    platform->Spawn({20, 0});
    GameObject* item = slot->currentItem();
    ASSERT_NE(item, nullptr);
    pools->Despawn(PoolKey::CoinGroup1, item);  // picked up: it returned itself
    // Capture begins after the item's own return, so only what retiring the platform logs is
    // examined.
    engine::LogCapture log;
    platform->Despawn();
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(pools->FindPool(PoolKey::CoinGroup1)->Count(), 1);
}

TEST_F(SpawnItemPoolingTest, AnItemHandedOutAgainElsewhereIsNotTakenBack) {
    Frame();
    platform->Spawn({20, 0});
    GameObject* item = slot->currentItem();
    pools->Despawn(PoolKey::CoinGroup1, item);
    GameObject* again = pools->Spawn(PoolKey::CoinGroup1, {90, 0}, true);  // the level flow drops it ahead
    // The slot still remembers this very object, so its pointer alone cannot tell that the item
    // now serves someone else. The test means nothing unless both are the same, hence the assert.
    ASSERT_EQ(again, item);
    platform->Despawn();
    EXPECT_TRUE(again->activeSelf());
    EXPECT_FALSE(Free(again));
}

TEST_F(SpawnItemPoolingTest, ASlotThatMaySpawnAtStartDoesSoOnceAndAnEmptyListPlacesNothing) {
    {
        scenery_test::Building building;
        GameObject* loose = GameObject::Create("LooseSlot");
        loose->transform().SetPosition({5, 2});
        auto* s = loose->AddComponent<SpawnItemPooling>();
        // This flag makes the slot place an item without a platform placing it first.
        s->isCanSpawn = true;
        s->listItemSpawn = {PoolKey::ItemMagnet};
    }
    Frame();
    EXPECT_EQ(Out(PoolKey::ItemMagnet), 1u);
    // More frames must not add a second item: the start happens once.
    Frame(3);
    EXPECT_EQ(Out(PoolKey::ItemMagnet), 1u);

    // The slot is placed as usual but has no key to choose from; retiring it with no item in hand
    // must work too.
    slot->listItemSpawn.clear();
    platform->Spawn({20, 0});
    EXPECT_EQ(Out(), 0u);
    platform->Despawn();
}

}  // namespace
