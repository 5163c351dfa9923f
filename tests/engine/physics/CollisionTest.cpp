/*
 * Checks collision callbacks and how bodies behave on ground, edge chains and one-way ledges.
 * Contact logs record what a run of steps reports, and resting heights show whether a surface
 * held. The ledge tests share one set of sizes, and the last repeats the run against an ordinary
 * ledge to show that the one-way setting is what lets the crate through.
 */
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
    // The crate's underside starts 1.5 above the ground's top at y = 0 and lands after about 0.55
    // s; the rest of the 2 s would expose repeated enter callbacks while it settles.
    Step(100);  // falls, lands, settles
    EXPECT_EQ(crateLog->lines, Lines{"collision-enter ground"});
    EXPECT_EQ(groundLog->lines, Lines{"collision-enter crate"});

    const engine::Collision2D& onCrate = crateLog->lastCollision;
    // collider is the other party and otherCollider the receiver's own; the same naming holds for
    // the rigid bodies, and the ground has none.
    EXPECT_EQ(onCrate.collider, ground);
    EXPECT_EQ(onCrate.otherCollider, crate);
    EXPECT_EQ(onCrate.rigidbody, nullptr);
    EXPECT_EQ(onCrate.otherRigidbody, body);
    EXPECT_EQ(onCrate.gameObject(), ground->gameObject());
    ASSERT_GT(onCrate.contactCount, 0);
    EXPECT_NEAR(onCrate.contacts[0].normal.y, 1, 1e-3) << "points from the ground up to the crate";
    EXPECT_NEAR(onCrate.contacts[0].point.y, 0, 0.05);
    // Other velocity minus own: 0 - (-5.4) is about 5.4 at impact, and the ground's log holds the
    // opposite sign.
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
    // Lets the runner drop the 0.1 onto the floor first, so the single enter belongs to the
    // landing and a further one would come from a joint.
    Step(20);
    // The running model: the transform is moved on top of physics, across every joint of the chain.
    for (int i = 0; i < 80; ++i) {
        // 80 * 0.2 = 16 takes it from -8 to 8, over the joints at -5, 0 and 5.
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

// A one-way ledge at height 2 (top at y = 2): what comes from below or the side passes, what falls on it
// stays.
class OneWayLedgeTest : public PhysicsTest {
protected:
    engine::BoxCollider2D* Ledge() {
        // Spans x from -3 to 3 and y from 1.6 to 2.
        auto* ledge = Box("ledge", {0, 1.8f}, {6, 0.4f});
        ledge->SetOneWay(true);
        return ledge;
    }
    engine::Rigidbody2D* Crate(Vec2 at, Vec2 velocity) {
        auto* body = Body(Box("crate", at, {0.6f, 1.6f}), RigidbodyType2D::Dynamic);
        body->SetVelocity(velocity);
        return body;
    }
    static float Bottom(engine::Rigidbody2D* body) { return body->transform().position().y - 0.8f; }
};

TEST_F(OneWayLedgeTest, FallingOntoItLandsOnTop) {
    Ledge();
    auto* crate = Crate({0, 4}, {0, -12});
    Step(120);
    EXPECT_NEAR(Bottom(crate), 2, 0.05f);
}

TEST_F(OneWayLedgeTest, AJumpFromBelowGoesUpThroughAndLandsOnTop) {
    Ledge();
    // A start at 12 rises about 7.3 and is back on the ledge after some 2.3 s, within the 3 s of
    // the run. With no floor below, a crate that was not caught would go on falling.
    auto* crate = Crate({0, 1}, {0, 12});  // top of the crate inside the ledge's thickness already
    Step(150);
    EXPECT_NEAR(Bottom(crate), 2, 0.05f);
}

TEST_F(OneWayLedgeTest, RunningIntoItsSideFromBelowIsNotBlocked) {
    Ledge();
    Box("floor", {0, -0.5f}, {40, 1});
    auto* crate = Crate({-6, 0.9f}, {5, 0});  // head at 1.7, above the ledge's underside at 1.6
    for (int i = 0; i < 120; ++i) {
        // Renewed before each step so that friction cannot slow the run, while y is kept for
        // gravity and landing. Unhindered, 2.4 s at 5 cover 12, from -6 to 6.
        crate->SetVelocity({5, crate->velocity().y});
        Step();
    }
    EXPECT_GT(crate->transform().position().x, 3) << "ran on under the ledge";
}

TEST_F(OneWayLedgeTest, ASolidLedgeStillBlocksTheSameRun) {
    Box("ledge", {0, 1.8f}, {6, 0.4f});
    Box("floor", {0, -0.5f}, {40, 1});
    auto* crate = Crate({-6, 0.9f}, {5, 0});
    for (int i = 0; i < 120; ++i) {
        crate->SetVelocity({5, crate->velocity().y});
        Step();
    }
    // The ledge's left side is at -3 and the crate reaches 0.3 to each side of its centre, so a
    // blocked crate stops near -3.3.
    EXPECT_LT(crate->transform().position().x, -3) << "the control: without one-way the side stops it";
}
