/*
 * Steps small scenery components through simulated time and compares the velocity, position,
 * vertices or texture offset they produce with values worked out by hand. Most tests build objects
 * in the one global world, add the component, set its fields and then run a fixed number of
 * frames. Because that world is shared, the fixture resets it after each test. The skeleton pool
 * test stands outside the fixture, since it needs no world and checks only which instance comes
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/visual/AnimateTree.h"
#include "game/visual/EnableAllChildObject.h"
#include "game/visual/OffsetScroller.h"
#include "game/visual/PingPongMovement.h"
#include "game/visual/SkeletonPool.h"
#include "game/visual/YAnimator.h"

namespace game {
namespace {

class SceneryMotionTest : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Get().Reset(); }
    // At the default step 60 frames make one second; the frame counts in the tests below rest on
    // that.
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(dt);
    }
};

TEST_F(SceneryMotionTest, PingPongFollowsAHalfSinePerLeg) {
    auto* go = engine::GameObject::Create("glider");
    auto* p = go->AddComponent<PingPongMovement>();
    // A leg lasts 2 s and its speed is 3 * sin(pi * t / 2): 3 at 1 s, 0 at 2 s, then the same with
    // the sign turned. A full leg covers 12/pi, about 3.82, and half the way back takes off 6/pi,
    // which leaves about 1.91.
    p->gliderDuration = 2;
    p->m_Velocity = {3, 0};
    Frames(60);  // 1 s: the top of the first leg
    EXPECT_NEAR(p->currentVelocity().x, 3.f, 0.05f);
    // 119 frames in all, one short of the turn. The next 61 bring the total to 180, or 3 s.
    Frames(59);  // just before 2 s
    EXPECT_NEAR(p->currentVelocity().x, 0.f, 0.2f);
    Frames(61);  // 1 s into the way back
    EXPECT_NEAR(p->currentVelocity().x, -3.f, 0.05f);
    EXPECT_NEAR(go->transform().position().x, 6.f / 3.14159f, 0.1f);  // out by 12/pi, back by 6/pi
}

TEST_F(SceneryMotionTest, YAnimatorWithSpeedZeroNeverMoves) {
    auto* go = engine::GameObject::Create("bob");
    // Starts away from the origin, so a component that wrote a position of its own would be
    // noticed.
    go->transform().SetPosition({2, 3});
    auto* y = go->AddComponent<YAnimator>();
    y->speed = 0;
    y->yOffset = 1;
    Frames(100);
    EXPECT_EQ(go->transform().position(), (engine::Vec2{2, 3}));
}

TEST_F(SceneryMotionTest, TreeSwaysOnlyItsUpperSixtyPercent) {
    auto* go = engine::GameObject::Create("tree");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vec2> v;
    // Ten vertices at heights 0 to 9, all at x 0. The lowest four must stay put, and any x found
    // later is pure sway, so dividing two of them compares their weights.
    for (int i = 0; i < 10; ++i) v.push_back({0, static_cast<float>(i)});
    r->mesh->SetVertices(v);
    go->AddComponent<AnimateTree>();
    Frames(10);
    auto& now = r->mesh->vertices();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(now[i], v[i]) << i;
    int moved = 0;
    for (int i = 4; i < 10; ++i) moved += now[i] != v[i];
    EXPECT_EQ(moved, 6);
    EXPECT_NEAR(now[6].x / now[5].x, 1.2f, 1e-3f);  // index 6 follows the remainder-1 weight set at 6
}

TEST_F(SceneryMotionTest, ChildrenComeBackWhenTheParentIsEnabledAgain) {
    engine::World::Get().BeginHold();
    auto* parent = engine::GameObject::Create("group");
    auto* a = engine::GameObject::Create("a", &parent->transform());
    auto* b = engine::GameObject::Create("b", &parent->transform());
    parent->AddComponent<EnableAllChildObject>();
    engine::World::Get().EndHold();
    // The children are switched off by their own flags before the group is toggled, and activeSelf
    // reads that flag, not the state of the parent.
    a->SetActive(false);
    b->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(SceneryMotionTest, ScrollerMovesEveryRendererOfTheSharedMaterial) {
    auto material = std::make_shared<engine::Material>();
    auto make = [&](const char* name) {
        auto* go = engine::GameObject::Create(name);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(material);
        return go;
    };
    auto* first = make("a");
    // This object has no scroller of its own; it shares the material whose offset is read below.
    make("b");
    auto* s = first->AddComponent<OffsetScroller>();
    s->scrollSpeed = 0.5f;
    Frames(90);  // 1.5 s: 0.75 of the texture
    EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 0.75f, 0.02f);
    // 150 frames are 2.5 s, so the offset would be 1.25 and wraps to 0.25.
    Frames(60);  // wraps past 1
    EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 0.25f, 0.02f);
}

TEST(SkeletonPoolTest, LastInFirstOutAndFreshAfterClear) {
    auto loaded = engine::anim::SkeletonLoader::LoadFile("rigs/placeholder.json");
    ASSERT_TRUE(loaded.data) << loaded.error;
    auto first = SkeletonPool::Spawn(loaded.data);
    auto second = SkeletonPool::Spawn(loaded.data);
    // Ownership moves into the pool on the next line, so the plain address is kept just to compare
    // identity. second stays out all the while and cannot be what Spawn returns.
    auto* firstRaw = first.get();
    SkeletonPool::Despawn(loaded.data, std::move(first));
    auto third = SkeletonPool::Spawn(loaded.data);
    EXPECT_EQ(third.get(), firstRaw);
    SkeletonPool::Despawn(loaded.data, std::move(third));
    SkeletonPool::ClearPool();
    EXPECT_EQ(SkeletonPool::IdleCount(loaded.data), 0u);
    EXPECT_NE(SkeletonPool::Spawn(loaded.data), nullptr);
}

}  // namespace
}  // namespace game
