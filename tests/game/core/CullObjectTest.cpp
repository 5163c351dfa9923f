/*
 * Runs cullers through whole world frames and checks which objects have gone inactive, either by
 * their place against the camera or by elapsed time. The fixture puts the camera at x = 100 with a
 * half-width of 8, so the view spans 92 to 108 and the positions in the tests are to be read
 * against those edges. Pooled tests spawn copies through a PoolObjectManager, run frames, and
 * check that the copy is inactive and counted in its pool again. The world and the message table
 * outlive a test, so teardown empties both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/CullPoolObject.h"
#include "game/core/CullPoolObjectByMessage.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolObjectManager.h"

using CustomPool::PoolKey;
using CustomPool::PoolName;
using engine::GameObject;
using game::CullObject;

namespace {

void Frame(float dt = 1 / 60.f) { engine::World::Get().Frame(dt); }

class CullObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Half-height 4.5 at 16:9: half-width 8.
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<engine::Camera>();
        camera->SetScreenSize(1600, 900);
        go->transform().SetPosition({100, 0});
    }
    void TearDown() override {
        engine::World::Get().Reset();
        CustomMessage::MessageManager::Cleanup();
    }
    // The type may be several flags joined with |, and T picks a derived culler with the same
    // setup. The object sits at y = 0, level with the camera, so only x matters.
    template <typename T = CullObject>
    T* Culler(float x, CullObject::CullType type, float delay = 0) {
        engine::World::Get().BeginHold();  // authored fields are set before the object wakes, as in a scene
        GameObject* go = GameObject::Create("culled");
        go->transform().SetPosition({x, 0});
        auto* c = go->AddComponent<T>();
        c->cullType = type;
        c->delayDespawnTime = delay;
        engine::World::Get().EndHold();
        return c;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(CullObjectTest, LeftCullerLeavesOnceBehindTheViewByItsOffset) {
    struct Case {
        float x;
        bool culled;
    };
    // The left edge is 92, so the limit lies one unit beyond it: 91 stays and 90.9 leaves. 150 is
    // outside the view too, but on the right, where this flag must not act.
    for (Case c : {Case{91.f, false}, Case{90.9f, true}, Case{150.f, false}}) {
        auto* culler = Culler(c.x, CullObject::DespawnOnOutOfLeftScreen);
        Frame();
        EXPECT_EQ(!culler->gameObject()->activeSelf(), c.culled) << "x = " << c.x;
    }
}

TEST_F(CullObjectTest, RightCullerLeavesOnceAheadOfTheViewByItsOffset) {
    // Mirror of the left case: the right edge is 108 and the limit 109, so 109 stays and 109.1
    // leaves. The one at 50 is out of view on the other side and must stay.
    auto* inside = Culler(109.f, CullObject::DespawnOnOutOfRightScreen);
    auto* outside = Culler(109.1f, CullObject::DespawnOnOutOfRightScreen);
    auto* behind = Culler(50.f, CullObject::DespawnOnOutOfRightScreen);
    Frame();
    EXPECT_TRUE(inside->gameObject()->activeSelf());
    EXPECT_FALSE(outside->gameObject()->activeSelf());
    EXPECT_TRUE(behind->gameObject()->activeSelf());
}

TEST_F(CullObjectTest, TimerWinsOverTheViewTest) {
    auto* culler = Culler(10.f, CullObject::DespawnByTime | CullObject::DespawnOnOutOfLeftScreen, 0.5f);
    Frame(0.2f);
    EXPECT_TRUE(culler->gameObject()->activeSelf());  // far left of the view, but the timer rules
    // Time stands at 0.2 s at the check above and 0.6 s at the one below, past the 0.5 s delay.
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_FALSE(culler->gameObject()->activeSelf());
}

TEST_F(CullObjectTest, ZeroDelayNeverDespawnsByTime) {
    // Ten frames of 0.2 s make 2 s. A zero delay means no timer, not an immediate despawn.
    auto* culler = Culler(100.f, CullObject::DespawnByTime, 0.f);
    for (int i = 0; i < 10; ++i) Frame(0.2f);
    EXPECT_TRUE(culler->gameObject()->activeSelf());
}

// The delay is captured by value because the builder runs at spawn time, after this function has
// returned. Pool name and key must match those in EfxManager, or the expired copy has no pool to
// go back to.
engine::Template TimedTemplate(float delay) {
    return engine::Template("Test/Timed", std::make_shared<const engine::Template::Builder>([delay](engine::Transform* p) {
        GameObject* go = GameObject::Create("timed", p);
        auto* c = go->AddComponent<game::CullPoolObject>();
        c->cullType = CullObject::DespawnByTime;
        c->delayDespawnTime = delay;
        c->poolName = PoolName::PoolEfx;
        c->poolKey = PoolKey::Efx_ItemCollect;
        return go;
    }));
}

// The manager belongs to the "efx" object, so the returned pointer is good until the world is
// reset.
CustomPool::PoolObjectManager* EfxManager(engine::Template tmpl) {
    CustomPool::ObjectPooling pooling;
    pooling.poolKey = PoolKey::Efx_ItemCollect;
    pooling.m_template = std::move(tmpl);
    return GameObject::Create("efx")->AddComponent<CustomPool::PoolObjectManager>(
        PoolName::PoolEfx, std::vector<CustomPool::ObjectPooling>{pooling});
}

// The two lives add up to 2.0 s at the first activity check, more than the 1.5 s delay, so a timer
// carried over from the first life would fail there. Three more frames bring the second life to
// 1.6 s.
TEST_F(CullObjectTest, PooledTimerStartsAfreshEachSpawn) {
    auto* manager = EfxManager(TimedTemplate(1.5f));
    GameObject* copy = manager->Spawn(PoolKey::Efx_ItemCollect, {100, 0}, true);
    for (int i = 0; i < 5; ++i) Frame(0.2f);  // 1.0 s
    manager->Despawn(PoolKey::Efx_ItemCollect, copy);
    // It must be the same copy: a newly built one would have a fresh timer anyway and prove
    // nothing.
    ASSERT_EQ(manager->Spawn(PoolKey::Efx_ItemCollect, {100, 0}, true), copy);
    for (int i = 0; i < 5; ++i) Frame(0.2f);  // 1.0 s into the new life
    EXPECT_TRUE(copy->activeSelf());
    for (int i = 0; i < 3; ++i) Frame(0.2f);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(manager->FindPool(PoolKey::Efx_ItemCollect)->Count(), 1);  // back in its pool
}

TEST_F(CullObjectTest, PoolCullerWithoutItsPoolStillLeavesPlay) {
    auto* culler = Culler<game::CullPoolObject>(0.f, CullObject::DespawnOnOutOfLeftScreen);
    // No manager for this pool exists in the test. At x = 0 the culler is past the limit of 91, so
    // the first frame looks for the pool, logs the miss and must still deactivate the object.
    culler->poolName = PoolName::PoolEnemy;
    engine::LogCapture log;
    Frame();
    EXPECT_FALSE(culler->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("pool Name Not Found PoolEnemy"));
}

TEST_F(CullObjectTest, CullByMessageSendsTheCopyHome) {
    engine::Template tmpl("Test/Arrow", std::make_shared<const engine::Template::Builder>([](engine::Transform* p) {
        GameObject* go = GameObject::Create("arrow", p);
        auto* c = go->AddComponent<game::CullPoolObjectByMessage>();
        // Unlike TimedTemplate, this sets a key but no pool name. The copy stays at 95, inside the
        // view, and goes home from 80, past the limit of 91.
        c->cullType = CullObject::DespawnOnOutOfLeftScreen;
        c->poolKey = PoolKey::Efx_ItemCollect;
        return go;
    }));
    auto* manager = EfxManager(tmpl);
    GameObject* copy = manager->Spawn(PoolKey::Efx_ItemCollect, {95, 0}, true);
    Frame();
    EXPECT_TRUE(copy->activeSelf());
    copy->transform().SetPosition({80, 0});
    Frame();
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(manager->FindPool(PoolKey::Efx_ItemCollect)->Count(), 1);
}

}  // namespace
