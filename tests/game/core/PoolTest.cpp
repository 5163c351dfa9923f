/*
 * Exercises the object pools from building a manager to returning its copies. A manager is a
 * component registered under a PoolName; it holds pools looked up by PoolKey, and copies leave
 * through Spawn and come back through Despawn or a broadcast message. The same rules are then
 * checked for a pool that hands out components and for one that hides text by colour. World,
 * registry and message bus are shared by the whole process, so the fixture clears up after each
 * test. Tests that destroy an object step a frame before looking at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/core/ComponentPooling.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"

using namespace CustomPool;
using engine::GameObject;
using engine::Vec2;

namespace {

// Sees what its copy looks like when it comes into play, and how often it is updated.
class Probe : public engine::Component {
public:
    // Written in OnEnable, so they hold the transform as it was at the latest activation and not
    // what it became afterwards.
    Vec2 positionAtEnable{}, scaleAtEnable{};
    int enables = 0, updates = 0;
    void OnEnable() override {
        ++enables;
        positionAtEnable = transform().position();
        scaleAtEnable = transform().localScale();
    }
    void Update() override { ++updates; }
};

// The builder parents the new object to the transform it is handed, which is how the copies come
// to be children of their manager.
engine::Template ProbeTemplate(const char* path = "Test/Probe") {
    return engine::Template(path, std::make_shared<const engine::Template::Builder>([](engine::Transform* parent) {
        GameObject* go = GameObject::Create("Probe", parent);
        go->AddComponent<Probe>();
        return go;
    }));
}

// With autoInstance false the pool is limited to its preloaded copies, and Spawn gives null once
// they are all out.
ObjectPooling Pooling(PoolKey key, int preload, bool autoInstance = true) {
    ObjectPooling p;
    p.poolKey = key;
    p.preloadAmount = preload;
    p.autoInstance = autoInstance;
    p.m_template = ProbeTemplate();
    return p;
}

class PoolTest : public ::testing::Test {
protected:
    // Objects and listeners left over from one test would otherwise still be there in the next, as
    // both singletons outlive the fixture.
    void TearDown() override {
        engine::World::Get().Reset();
        CustomMessage::MessageManager::Cleanup();
    }
    // The manager is usable as soon as this returns: tests look up pools and count preloaded
    // copies without stepping a frame first.
    static PoolObjectManager* MakeManager(PoolName name, std::vector<ObjectPooling> pools) {
        return GameObject::Create(ToString(name))->AddComponent<PoolObjectManager>(name, std::move(pools));
    }
    static void Frame() { engine::World::Get().Frame(1 / 60.f); }
};

TEST_F(PoolTest, PreloadedCopyThenGrowThenLastReturnedFirst) {
    auto* m = MakeManager(PoolName::PoolItem, {Pooling(PoolKey::SoulBox, 1)});
    ObjectPooling* pool = m->FindPool(PoolKey::SoulBox);
    ASSERT_EQ(pool->Count(), 1);
    GameObject* first = pool->Spawn(false);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());  // handed out unchanged
    // The one preloaded copy is already out, so the pool has to build another here.
    GameObject* second = pool->Spawn(true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->transform().parent(), &m->transform());
    pool->Despawn(first);
    // Returned after first, so it is the next to go out: the free copies work as a stack.
    pool->Despawn(second);
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(pool->Spawn(false), second);
}

TEST_F(PoolTest, PreloadZeroCreatesOnFirstSpawn) {
    auto* m = MakeManager(PoolName::PoolEfx, {Pooling(PoolKey::Efx_ItemCollect, 0)});
    // With nothing preloaded the manager has no children until the Spawn below builds one.
    EXPECT_EQ(m->transform().childCount(), 0u);
    EXPECT_NE(m->FindPool(PoolKey::Efx_ItemCollect)->Spawn(false), nullptr);
    EXPECT_EQ(m->transform().childCount(), 1u);
}

TEST_F(PoolTest, PreloadedCopiesAreInactiveChildrenThatCostNothingPerFrame) {
    auto* m = MakeManager(PoolName::PoolEfx, {Pooling(PoolKey::Efx_ItemCollect, 3)});
    ASSERT_EQ(m->transform().childCount(), 3u);
    Frame();
    for (auto* t : m->transform().children()) {
        EXPECT_FALSE(t->gameObject()->activeSelf());
        // A count of 0 after a whole frame shows that Update is not run on an inactive copy.
        EXPECT_EQ(t->gameObject()->GetComponent<Probe>()->updates, 0);
    }
}

TEST_F(PoolTest, EmptyPoolThatMayNotGrowGivesNone) {
    auto* m = MakeManager(PoolName::PoolItem, {Pooling(PoolKey::ItemGem, 1, false)});
    EXPECT_NE(m->Spawn(PoolKey::ItemGem, {1, 2}, true), nullptr);
    // The single copy is still out and growth is off, so the answer is null and no second child
    // appears.
    EXPECT_EQ(m->Spawn(PoolKey::ItemGem, {1, 2}, true), nullptr);
    EXPECT_EQ(m->transform().childCount(), 1u);
}

TEST_F(PoolTest, ManagerSpawnPlacesTheCopyBeforeItComesIntoPlay) {
    auto* m = MakeManager(PoolName::PoolItem, {Pooling(PoolKey::ItemMagnet, 1)});
    // Moves the manager off the origin so that world and local positions differ. Were {3, 4} set
    // as a local position, the copy would read {13, 4}.
    m->transform().SetPosition({10, 0});
    GameObject* copy = m->Spawn(PoolKey::ItemMagnet, {3, 4}, {2, 2}, true);
    ASSERT_NE(copy, nullptr);
    auto* probe = copy->GetComponent<Probe>();
    // Activating the copy before placing it would leave the old position and scale in the probe,
    // and anything set up in OnEnable would start from the wrong spot.
    EXPECT_EQ(probe->positionAtEnable, (Vec2{3, 4}));
    EXPECT_EQ(probe->scaleAtEnable, (Vec2{2, 2}));
    EXPECT_TRUE(copy->activeSelf());
    // This overload takes no scale. The copy is placed even though it stays inactive, so whoever
    // activates it later finds it in position.
    GameObject* hidden = m->Spawn(PoolKey::ItemMagnet, {5, 6}, false);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->transform().position(), (Vec2{5, 6}));
}

TEST_F(PoolTest, MissingKeyFailsWithALogLine) {
    auto* m = MakeManager(PoolName::PoolItem, {Pooling(PoolKey::ItemMagnet, 1)});
    // The capture has to exist before the call whose log line it is to catch.
    engine::LogCapture log;
    EXPECT_EQ(m->Spawn(PoolKey::Enemy_Bony, {0, 0}, true), nullptr);
    EXPECT_TRUE(log.Contains("Enemy_Bony"));
}

TEST_F(PoolTest, RegistryFindsLiveManagersOnly) {
    engine::LogCapture log;
    EXPECT_EQ(PoolManager::GetPool(PoolName::PoolEnemy), nullptr);
    EXPECT_TRUE(log.Contains("pool Name Not Found PoolEnemy"));
    auto* m = MakeManager(PoolName::PoolEnemy, {});
    EXPECT_EQ(PoolManager::GetPool(PoolName::PoolEnemy), m);
    // The manager's entry must go with it, or GetPool would hand out a pointer to a destroyed
    // object.
    engine::Object::Destroy(m->gameObject());
    Frame();
    EXPECT_FALSE(PoolManager::HasPool(PoolName::PoolEnemy));
}

TEST_F(PoolTest, SecondManagerUnderATakenNameIsRefusedAndLeavesTheFirst) {
    auto* first = MakeManager(PoolName::PoolAllScene, {});
    engine::LogCapture log;
    auto* second = MakeManager(PoolName::PoolAllScene, {});
    EXPECT_FALSE(log.Lines().empty());
    EXPECT_EQ(PoolManager::GetPool(PoolName::PoolAllScene), first);
    // Taking down the refused manager must not clear the name, which still belongs to the first
    // one.
    engine::Object::Destroy(second->gameObject());
    Frame();
    EXPECT_EQ(PoolManager::GetPool(PoolName::PoolAllScene), first);
}

TEST_F(PoolTest, CopyReturnedTwiceIsNeverHandedOutTwice) {
    auto* m = MakeManager(PoolName::PoolItem, {Pooling(PoolKey::CoinGroup1, 1)});
    ObjectPooling* pool = m->FindPool(PoolKey::CoinGroup1);
    GameObject* copy = pool->Spawn(false);
    engine::LogCapture log;
    EXPECT_TRUE(pool->Despawn(copy));
    // Were the copy stored a second time, two later Spawn calls would give the same object to two
    // users. The refusal shows as false, a log line and an unchanged count of 1.
    EXPECT_FALSE(pool->Despawn(copy));
    EXPECT_TRUE(log.Contains("twice"));
    EXPECT_EQ(pool->Count(), 1);
    GameObject* a = pool->Spawn(false);
    // The single free copy went to a, so this one is newly built.
    GameObject* b = pool->Spawn(false);
    EXPECT_NE(a, b);
}

TEST_F(PoolTest, CopyOfAnotherPoolIsRefused) {
    auto* m = MakeManager(PoolName::PoolItem, {Pooling(PoolKey::CoinGroup1, 1), Pooling(PoolKey::CoinGroup2, 0)});
    GameObject* coin1 = m->Spawn(PoolKey::CoinGroup1, {0, 0}, true);
    engine::LogCapture log;
    // The key names the second pool, but the copy was made by the first. It is neither stored nor
    // deactivated, so it stays in play where it was.
    m->Despawn(PoolKey::CoinGroup2, coin1);
    EXPECT_EQ(m->FindPool(PoolKey::CoinGroup2)->Count(), 0);
    EXPECT_TRUE(coin1->activeSelf());
    EXPECT_FALSE(log.Lines().empty());
}

TEST_F(PoolTest, ObjectNotMadeByAPoolIsTakenIn) {
    auto* m = MakeManager(PoolName::PoolTile, {Pooling(PoolKey::SpecialTile1, 0)});
    GameObject* authored = GameObject::Create("authored");
    // Unlike a copy from another pool, an object that no pool made is adopted: it is deactivated
    // and becomes a free copy under this key. With a preload of 0 it is the one the next Spawn
    // finds.
    m->Despawn(PoolKey::SpecialTile1, authored);
    EXPECT_FALSE(authored->activeSelf());
    EXPECT_EQ(m->Spawn(PoolKey::SpecialTile1, {0, 0}, true), authored);
}

TEST_F(PoolTest, FreeCopyDestroyedElsewhereIsSkipped) {
    auto* m = MakeManager(PoolName::PoolEfx, {Pooling(PoolKey::Efx_Lilith_Die, 2)});
    ObjectPooling* pool = m->FindPool(PoolKey::Efx_Lilith_Die);
    // Destroys a free copy directly, without telling the pool. Of the two preloaded copies Count
    // must then report 1, and Spawn must not return the dead one.
    engine::Object::Destroy(pool->listObjects().back().get());
    Frame();
    EXPECT_EQ(pool->Count(), 1);
    GameObject* a = pool->Spawn(false);
    ASSERT_NE(a, nullptr);
    GameObject* b = pool->Spawn(false);  // grows
    EXPECT_NE(b, nullptr);
    EXPECT_NE(a, b);
}

TEST_F(PoolTest, DestroyAllTakesFreeCopiesOnly) {
    auto* m = MakeManager(PoolName::PoolEfx, {Pooling(PoolKey::Efx_Medusa_Die, 3)});
    ObjectPooling* pool = m->FindPool(PoolKey::Efx_Medusa_Die);
    // A handle turns false when its object is destroyed, so it can be tested after the frame,
    // where a raw pointer might dangle.
    engine::Handle<GameObject> out = pool->Spawn(false);
    pool->DestroyAll();
    Frame();
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_TRUE(out);
    // Three were preloaded and one is out, so two are destroyed and one child remains.
    EXPECT_EQ(m->transform().childCount(), 1u);
}

TEST_F(PoolTest, PoolObjectDespawnReturnsTheCopyToItsOwnPool) {
    using CustomMessage::MessageManager;
    using CustomMessage::MessageName;
    // Two managers hold the same key; the copy must go home, not to the first one found.
    auto* efx = MakeManager(PoolName::PoolEfx, {Pooling(PoolKey::Efx_ItemCollect, 0)});
    auto* all = MakeManager(PoolName::PoolAllScene, {Pooling(PoolKey::Efx_ItemCollect, 0)});
    GameObject* copy = all->Spawn(PoolKey::Efx_ItemCollect, {0, 0}, true);
    // The message carries a key and the copy but no manager, and both managers have that key, so
    // the way home has to come from the copy itself.
    MessageManager::Broadcast(MessageName::PoolObjectDespawn, PoolKey::Efx_ItemCollect, copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(all->FindPool(PoolKey::Efx_ItemCollect)->Count(), 1);
    EXPECT_EQ(efx->FindPool(PoolKey::Efx_ItemCollect)->Count(), 0);
}

TEST_F(PoolTest, PoolObjectDespawnOfAnOrphanDeactivatesIt) {
    using CustomMessage::MessageManager;
    using CustomMessage::MessageName;
    MakeManager(PoolName::PoolEfx, {});
    GameObject* stray = GameObject::Create("stray");
    // No pool has this key and none made the object, so there is nowhere to put it; it is switched
    // off rather than left in play.
    MessageManager::Broadcast(MessageName::PoolObjectDespawn, PoolKey::Efx_ItemCollect, stray);
    EXPECT_FALSE(stray->activeSelf());
}

TEST_F(PoolTest, ComponentPoolingHandsOutComponents) {
    GameObject* owner = GameObject::Create("owner");
    ComponentPooling<Probe> pool;
    // Builds ten copies up front and forbids growth, so the eleventh Spawn below gives null.
    pool.Init(ProbeTemplate(), 10, false, owner);
    EXPECT_EQ(pool.Count(), 10);
    std::set<Probe*> seen;
    for (int i = 0; i < 10; ++i) seen.insert(pool.Spawn(false));
    // A set drops duplicates, so a size of 10 proves ten different components. Null is counted
    // separately because it could be one of the ten entries.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen.count(nullptr), 0u);
    EXPECT_EQ(pool.Spawn(false), nullptr);
    Probe* back = *seen.begin();
    pool.Despawn(back);
    // The second return changes nothing: Count stays at 1, not 2.
    pool.Despawn(back);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Spawn(true), back);
}

TEST_F(PoolTest, NamesReadAsText) {
    EXPECT_EQ(ToString(PoolName::PoolEnemy), "PoolEnemy");
    EXPECT_EQ(ToString(PoolKey::Efx_Lilith_Die), "Efx_Lilith_Die");
    // Pins the number behind the key, so a shift in the enumeration shows up here.
    EXPECT_EQ(static_cast<int>(PoolKey::Efx_Lilith_Die), 38);
    EXPECT_EQ(PoolKeyFromString("Enemy_Flocker"), PoolKey::Enemy_Flocker);
    EXPECT_EQ(PoolNameFromString("PoolTile"), PoolName::PoolTile);
    // Lookup is case-sensitive, and an unknown name gives an empty result instead of some default
    // key.
    EXPECT_FALSE(PoolKeyFromString("enemy_flocker"));
}

}  // namespace

#include "game/core/TextPooling.h"

namespace {

// Starts with a colour of its own, so that finding the pool's clear or white later shows that the
// pool set it.
struct FakeText : engine::Component {
    engine::Color color{0.2f, 0.3f, 0.4f, 1};
};

TEST_F(PoolTest, TextPoolHidesByColourNotByActivity) {
    GameObject* owner = GameObject::Create("popups");
    TextPooling<FakeText> pool;
    pool.preloadAmount = 1;
    pool.m_template = engine::Template("Test/Toast", std::make_shared<const engine::Template::Builder>([](engine::Transform* p) {
        GameObject* go = GameObject::Create("toast", p);
        go->AddComponent<FakeText>();
        return go;
    }));
    // Must follow the two assignments above, since the preloaded copies are built from the
    // template here.
    pool.Init(owner);
    ASSERT_EQ(pool.Count(), 1);
    FakeText* preloaded = pool.listObjects().back()->GetComponent<FakeText>();
    EXPECT_TRUE(preloaded->gameObject()->activeSelf());
    EXPECT_EQ(preloaded->color, pool.clear);

    FakeText* first = pool.Spawn(false);
    EXPECT_EQ(first, preloaded);
    // The argument matters for newly built copies: a reused one is shown even with false, while
    // the new one below stays clear.
    EXPECT_EQ(first->color, pool.white);
    FakeText* hiddenNew = pool.Spawn(false);
    EXPECT_EQ(hiddenNew->color, pool.clear);
    EXPECT_TRUE(hiddenNew->gameObject()->activeSelf());
    FakeText* shownNew = pool.Spawn(true);
    EXPECT_EQ(shownNew->color, pool.white);

    pool.Despawn(first);
    pool.Despawn(first);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(first->color, pool.clear);
    // The object stays active throughout; returning it changes its colour and puts it back on the
    // free list once, even when returned twice.
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

}  // namespace
