/*
 * Checks how a rigid body, its object's transform and its colliders keep in line: each test builds
 * objects with the fixture's helpers, runs fixed steps and compares the result with motion worked
 * out by hand. Data flows both ways, since a step writes the body's motion to the transform and a
 * transform moved between steps relocates the body. Several tests depend on the order of calls,
 * with settings, moves or colliders given before the body exists or while it is out of the
 * simulation.
 */
#include "PhysicsFixture.h"

using engine::GameObject;
using engine::Physics2D;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, ADynamicBodyFallsAndItsTransformFollows) {
    auto* crate = Box("crate", {0, 10});
    auto* body = Body(crate, RigidbodyType2D::Dynamic);
    // Stepwise integration falls slightly further than the closed formula: 9.81 * 0.02 * 0.02 * (1
    // + ... + 50) is about 5.00 against 4.905, and the tolerance of 0.15 has to cover that gap.
    Step(50);  // one second
    float y = crate->transform().position().y;
    EXPECT_NEAR(y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(body->position().y, y);
    EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);

    body->SetGravityScale(0);
    body->SetVelocity({});
    Step(10);
    EXPECT_EQ(crate->transform().position().y, y) << "no gravity, no motion";
}

TEST_F(BodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    auto* crate = Box("crate", {0, 0});
    auto* body = Body(crate, RigidbodyType2D::Dynamic);
    body->SetGravityScale(0);
    body->SetVelocity({0, 2});
    Step();
    crate->transform().SetPosition({7, 3});
    // One step adds the kept velocity to the new place: y = 3 + 2 * 0.02 = 3.04. The 0.04 gained
    // before the teleport is gone.
    Step();
    EXPECT_NEAR(body->position().x, 7, 1e-4);
    EXPECT_NEAR(body->position().y, 3 + 2 * 0.02f, 1e-4);
    EXPECT_NEAR(body->velocity().y, 2, 1e-4);
    // The running model: a per-frame translation on top of physics adds up with the body's own motion.
    for (int i = 0; i < 10; ++i) {
        crate->transform().Translate({0.1f, 0});
        Step();
    }
    // Ten translations take x from 7 to 8, while y has had eleven steps since the teleport: 3 + 11
    // * 0.04 = 3.44.
    EXPECT_NEAR(crate->transform().position().x, 8, 1e-3);
    EXPECT_NEAR(crate->transform().position().y, 3 + 11 * 2 * 0.02f, 1e-3);
}

TEST_F(BodyTest, ATakenOutBodyNeitherMovesNorTouchesNorIsFound) {
    auto* zone = Box("zone", {0, 0}, {4, 4}, 0, true);
    ContactLog* zoneLog = Log(zone);
    auto* clone = Box("clone", {0, 0});
    auto* body = Body(clone, RigidbodyType2D::Dynamic);
    Step();
    ASSERT_EQ(zoneLog->Take(), Lines{"trigger-enter clone"});

    // The exit is logged within this call, with no step in between. Take also empties the log, so
    // the check after the 20 steps sees new lines only.
    body->SetSimulated(false);
    EXPECT_EQ(zoneLog->Take(), Lines{"trigger-exit clone"});
    Vec2 before = clone->transform().position();
    Step(20);
    EXPECT_EQ(clone->transform().position(), before) << "gravity no longer acts";
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f, 1u), zone) << "only the zone is found";
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 10, 1u).collider == clone);
    EXPECT_TRUE(zoneLog->lines.empty());

    clone->transform().SetPosition({1, 0});  // placed while out, as the clone is before it appears
    body->SetSimulated(true);
    body->SetGravityScale(0);
    // Coming back counts as a fresh entry at the place set meanwhile: the zone reaches from -2 to
    // 2, so a clone at x = 1 is inside it.
    Step();
    EXPECT_EQ(zoneLog->Take(), Lines{"trigger-enter clone"});
    EXPECT_NEAR(body->position().x, 1, 1e-4);

    body->SetEnabled(false);  // disabling the component takes it out as well
    EXPECT_EQ(zoneLog->Take(), Lines{"trigger-exit clone"});
    EXPECT_NE(Physics2D::Raycast({-5, 0.5f}, {1, 0}, 10).collider, clone);
}

TEST_F(BodyTest, MassIsTheBodysWholeMassWhateverTheColliderSize) {
    auto* big = Box("big", {0, 0}, {4, 4});
    auto* body = Body(big, RigidbodyType2D::Dynamic);
    body->SetGravityScale(0);
    body->SetMass(2);
    body->AddForce({10, 0}, engine::ForceMode2D::Impulse);
    // Impulse over mass: 10 / 2 = 5. A mass taken from the 4 x 4 area at density 1 would be 16 and
    // give 0.625.
    EXPECT_NEAR(body->velocity().x, 5, 1e-4);
    static_cast<engine::BoxCollider2D*>(big)->SetSize({1, 1});  // a rebuild keeps the mass
    body->SetVelocity({});
    body->AddForce({10, 0}, engine::ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity().x, 5, 1e-4);
}

TEST_F(BodyTest, MovePositionArrivesInOneStepAndLeavesTheVelocityAlone) {
    auto* platform = Box("platform", {0, 0});
    auto* body = Body(platform, RigidbodyType2D::Kinematic);
    body->SetVelocity({1, 0});
    body->MovePosition({1.5f, 1});
    // The step ends on the target itself, not at 1.52: the body's own velocity of 1 is not added
    // to this move, yet it is still there afterwards.
    Step();
    EXPECT_NEAR(body->position().x, 1.5f, 1e-4);
    EXPECT_NEAR(body->position().y, 1, 1e-4);
    EXPECT_NEAR(platform->transform().position().x, 1.5f, 1e-4);
    EXPECT_NEAR(body->velocity().x, 1, 1e-5);
    Step();
    EXPECT_NEAR(body->position().x, 1.52f, 1e-4) << "then carries on at its own velocity";
    body->MovePosition({30, 0});  // further than Box2D moves a body in one step
    Step();
    // A long jump differs from the short one: the body reaches 30 and its own motion of 1 * 0.02
    // comes on top within the same step.
    EXPECT_NEAR(body->position().x, 30.02f, 1e-4);
}

// Only bodies given a target are driven at a step: one asked before its body exists, or while it is out of the
// simulation, keeps its target for the first step it is back in; one destroyed while waiting leaves nothing
// behind; the others stay where they are.
TEST_F(BodyTest, AMoveAskedForWhileTheBodyIsAbsentHappensOnceItIsBack) {
    engine::Physics2D::SetGravity({0, 0});
    GameObject* go = GameObject::Create("early");
    // Deactivated before any component is added, so the move below is requested while no physics
    // body exists.
    go->SetActive(false);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    go->AddComponent<engine::BoxCollider2D>();
    body->MovePosition({2, 1});
    auto* still = Body(Box("still", {-3, 0}), RigidbodyType2D::Kinematic);
    go->SetActive(true);
    Step();
    EXPECT_NEAR(go->transform().position().x, 2, 1e-4);
    EXPECT_NEAR(go->transform().position().y, 1, 1e-4);

    body->SetSimulated(false);
    body->MovePosition({4, 0});
    Step(3);
    EXPECT_NEAR(go->transform().position().x, 2, 1e-4) << "out of the simulation it waits";
    body->SetSimulated(true);
    Step();
    EXPECT_NEAR(go->transform().position().x, 4, 1e-4);
    EXPECT_NEAR(go->transform().position().y, 0, 1e-4);

    body->MovePosition({9, 9});
    // Destroyed with a target still pending: the two steps must run without it, and a move of the
    // surviving body must still work.
    GameObject::Destroy(go);
    Step(2);
    still->MovePosition({-3, 2});
    Step();
    EXPECT_NEAR(still->position().y, 2, 1e-4);
    EXPECT_NEAR(still->position().x, -3, 1e-4);
}

TEST_F(BodyTest, SettingsMadeBeforeTheBodyExistsApply) {
    GameObject* go = GameObject::Create("inactive");
    go->SetActive(false);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({2, 0});
    go->AddComponent<engine::BoxCollider2D>();
    EXPECT_EQ(body->body(), nullptr);
    go->SetActive(true);
    // Ten steps at the velocity stored before activation: 10 * 0.02 * 2 = 0.4.
    Step(10);
    EXPECT_NEAR(go->transform().position().x, 0.4f, 1e-4);
    EXPECT_TRUE(body->isKinematic());
}

TEST_F(BodyTest, AColliderAddedBeforeItsBodyMovesOntoIt) {
    auto* crate = Box("crate", {0, 5});
    EXPECT_EQ(crate->attachedRigidbody(), nullptr);
    auto* body = Body(crate, RigidbodyType2D::Dynamic);
    EXPECT_EQ(crate->attachedRigidbody(), body);
    Step(10);
    EXPECT_LT(crate->bounds().y + 0.5f, 5) << "the collider falls with the body";
    engine::Object::Destroy(body);
    Step();
    // Read after one more step, so that the exact comparison below covers only frames in which the
    // body is gone.
    float y = crate->transform().position().y;
    Step(10);
    EXPECT_EQ(crate->attachedRigidbody(), nullptr);
    EXPECT_EQ(crate->transform().position().y, y) << "static again";
    EXPECT_EQ(Physics2D::OverlapCircle({0, y}, 0.1f), crate);
}

TEST_F(BodyTest, AnObjectTreeWokenTogetherPutsChildCollidersOnTheRootBody) {
    // Templates and held-back scenes are built first and woken as a whole.
    engine::World::Get().BeginHold();
    GameObject* root = GameObject::Create("root");
    GameObject* foot = GameObject::Create("foot", &root->transform());
    foot->transform().SetLocalPosition({0, -1});
    auto* footBox = foot->AddComponent<engine::BoxCollider2D>();
    auto* rootBox = root->AddComponent<engine::BoxCollider2D>();
    auto* body = root->AddComponent<engine::Rigidbody2D>();  // after its colliders
    EXPECT_EQ(body->body(), nullptr);
    // Until here body() is null; ending the hold wakes the tree, and the foot's collider, having
    // no body on its own object, joins the root's.
    engine::World::Get().EndHold();
    EXPECT_EQ(footBox->attachedRigidbody(), body);
    EXPECT_EQ(rootBox->attachedRigidbody(), body);
    Step(10);
    EXPECT_LT(foot->transform().position().y, -1.1f) << "the child falls with the body";
    EXPECT_NEAR(footBox->bounds().y, foot->transform().position().y - 0.5f, 1e-3) << "its shape went along";
}

}  // namespace
