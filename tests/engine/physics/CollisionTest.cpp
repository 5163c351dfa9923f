#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

class CollisionTest : public PhysicsTest {};

TEST_F(CollisionTest, AFallingBoxLandsOnceAndEachSideSeesTheOther) {
    auto* ground = Box("ground", {0, -0.5f}, {20, 1});
    auto* crate = Box("crate", {0, 2});
    auto* body = Body(crate, RigidbodyType2D::Dynamic);
    ContactLog* groundLog = Log(ground);
    ContactLog* crateLog = Log(crate);
    Step(100);  // falls, lands, settles
    EXPECT_EQ(crateLog->lines, Lines{"collision-enter ground"});
    EXPECT_EQ(groundLog->lines, Lines{"collision-enter crate"});

    const engine::Collision2D& onCrate = crateLog->lastCollision;
    EXPECT_EQ(onCrate.collider, ground);
    EXPECT_EQ(onCrate.otherCollider, crate);
    EXPECT_EQ(onCrate.rigidbody, nullptr);
    EXPECT_EQ(onCrate.otherRigidbody, body);
    EXPECT_EQ(onCrate.gameObject(), ground->gameObject());
    ASSERT_GT(onCrate.contactCount, 0);
    EXPECT_NEAR(onCrate.contacts[0].normal.y, 1, 1e-3) << "points from the ground up to the crate";
    EXPECT_NEAR(onCrate.contacts[0].point.y, 0, 0.05);
    EXPECT_GT(onCrate.relativeVelocity.y, 1) << "seen from the falling crate, the ground rushed up";
    EXPECT_NEAR(groundLog->lastCollision.contacts[0].normal.y, -1, 1e-3);
    EXPECT_LT(groundLog->lastCollision.relativeVelocity.y, -1);

    crate->transform().SetPosition({0, 5});  // lifted off
    Step();
    EXPECT_EQ(crateLog->lines.back(), "collision-exit ground");
    EXPECT_EQ(groundLog->lines.back(), "collision-exit crate");
}

TEST_F(CollisionTest, SlidingAlongAChainOfEdgesTouchesTheGroundOnce) {
    GameObject* floor = GameObject::Create("floor");
    auto* edge = floor->AddComponent<engine::EdgeCollider2D>();
    edge->SetPoints({{-10, 0}, {-5, 0}, {0, 0}, {5, 0}, {10, 0}});
    auto* runner = Box("runner", {-8, 0.6f});
    auto* body = Body(runner, RigidbodyType2D::Dynamic);
    body->SetFixedRotation(true);
    ContactLog* log = Log(runner);
    Step(20);
    // The running model: the transform is moved on top of physics, across every joint of the chain.
    for (int i = 0; i < 80; ++i) {
        runner->transform().Translate({0.2f, 0});
        Step();
    }
    EXPECT_EQ(log->lines, Lines{"collision-enter floor"});
    EXPECT_NEAR(runner->transform().position().y, 0.5f, 0.05f)
        << "rests on the edge, neither sinking nor caught";
    EXPECT_NEAR(runner->transform().position().x, 8, 0.05f);
}

TEST_F(CollisionTest, EdgesAreSolidFromBothSides) {
    engine::Physics2D::SetGravity({0, 9.81f});  // falling upwards into the underside
    GameObject* ceiling = GameObject::Create("ceiling");
    ceiling->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-5, 0}, {5, 0}});
    auto* crate = Box("crate", {0, -2});
    Body(crate, RigidbodyType2D::Dynamic);
    Step(60);
    EXPECT_NEAR(crate->transform().position().y, -0.5f, 0.05f);
}

}  // namespace
