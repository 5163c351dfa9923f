#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Handle.h"
#include "engine/physics/PolygonCollider2D.h"

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

class TriggerTest : public PhysicsTest {};

TEST_F(TriggerTest, KinematicTriggerMovedIntoAndOutOfAStaticBox) {
    engine::Physics2D::SetGravity({0, 0});
    auto* wall = Box("wall", {0, 0});
    auto* sensor = Box("sensor", {5, 0}, {1, 1}, 0, true);
    Body(sensor, RigidbodyType2D::Kinematic);
    ContactLog* wallLog = Log(wall);
    ContactLog* sensorLog = Log(sensor);

    Step();
    EXPECT_TRUE(wallLog->Take().empty());

    sensor->transform().SetPosition({0.5f, 0});
    EXPECT_TRUE(sensorLog->lines.empty()) << "nothing is told before the step";
    Step();
    EXPECT_EQ(wallLog->Take(), Lines{"trigger-enter sensor"});
    EXPECT_EQ(sensorLog->Take(), Lines{"trigger-enter wall"});

    Step(3);  // staying inside says nothing more
    EXPECT_TRUE(wallLog->lines.empty());

    sensor->transform().SetPosition({5, 0});
    Step();
    EXPECT_EQ(wallLog->Take(), Lines{"trigger-exit sensor"});
    EXPECT_EQ(sensorLog->Take(), Lines{"trigger-exit wall"});
}

// Only colliders that changed since the last step are tested again: a resting kinematic trigger must still notice
// a static collider moved or grown into it, and one moved away.
TEST_F(TriggerTest, ARestingKinematicTriggerNoticesStaticCollidersThatChange) {
    engine::Physics2D::SetGravity({0, 0});
    auto* sensor = Box("sensor", {0, 0}, {1, 1}, 0, true);
    Body(sensor, RigidbodyType2D::Kinematic);
    auto* wall = Box("wall", {5, 0});
    auto* post = Box("post", {0, 3});
    ContactLog* log = Log(sensor);
    Step(2);
    EXPECT_TRUE(log->lines.empty());

    wall->transform().SetPosition({0.5f, 0});
    Step();
    EXPECT_EQ(log->Take(), Lines{"trigger-enter wall"});
    post->SetSize({1, 5});  // reaches down into the sensor without moving
    Step();
    EXPECT_EQ(log->Take(), Lines{"trigger-enter post"});
    Step(3);
    EXPECT_TRUE(log->lines.empty()) << "resting pairs stay without new notices";

    wall->transform().SetPosition({5, 0});
    Step();
    EXPECT_EQ(log->Take(), Lines{"trigger-exit wall"});
}

// A trigger meeting several colliders in one step hears of them in the order they were made, whatever their
// addresses: the order of callbacks decides a frame's outcome, and addresses change from launch to launch, so a
// seeded run or a replay would not repeat. Freed fillers let the later colliders take lower addresses (in the
// optimised build: the sanitizers hold freed memory back).
TEST_F(TriggerTest, ManyMeetingsInOneStepAreToldInTheOrderTheCollidersWereMade) {
    engine::Physics2D::SetGravity({0, 0});
    auto* sensor = Box("sensor", {20, 0}, {8, 1}, 0, true);
    Body(sensor, RigidbodyType2D::Kinematic);
    std::vector<GameObject*> fillers;
    for (int i = 0; i < 12; ++i) fillers.push_back(Box("filler", {-50, 0})->gameObject());
    Lines made;
    auto post = [&](int i) {
        made.push_back("trigger-enter post" + std::to_string(i));
        Box("post" + std::to_string(i), {static_cast<float>(i) - 3, 0}, {0.5f, 0.5f});
    };
    for (int i = 0; i < 3; ++i) post(i);
    for (GameObject* f : fillers) GameObject::Destroy(f);
    Step();
    for (int i = 3; i < 7; ++i) post(i);
    ContactLog* log = Log(sensor);
    Step();
    sensor->transform().SetPosition({0, 0});
    Step();
    EXPECT_EQ(log->Take(), made);
}

// Which pairs of bodies notice each other: at least one side must be moved by physics (has a non-static
// body).
struct PairCase {
    const char* name;
    bool moverHasBody;
    RigidbodyType2D moverType;
    bool moverIsTrigger;
    bool standerHasBody;
    RigidbodyType2D standerType;
    bool standerIsTrigger;
    bool expectEvents;
};

class TriggerPairs : public TriggerTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(TriggerPairs, TeleportInAndOut) {
    const PairCase& c = GetParam();
    engine::Physics2D::SetGravity({0, 0});
    auto* stander = Box("stander", {0, 0}, {1, 1}, 0, c.standerIsTrigger);
    if (c.standerHasBody) Body(stander, c.standerType);
    auto* mover = Box("mover", {4, 0}, {1, 1}, 0, c.moverIsTrigger);
    if (c.moverHasBody) Body(mover, c.moverType);
    ContactLog* log = Log(stander);
    Step();
    mover->transform().SetPosition({0.4f, 0});
    Step();
    mover->transform().SetPosition({4, 0});
    Step();
    Lines expected = c.expectEvents ? Lines{"trigger-enter mover", "trigger-exit mover"} : Lines{};
    EXPECT_EQ(log->lines, expected);
}

INSTANTIATE_TEST_SUITE_P(
    BodyTypes, TriggerPairs,
    ::testing::Values(
        PairCase{"KinematicTriggerStaticBox", true, RigidbodyType2D::Kinematic, true, false, {}, false, true},
        PairCase{"KinematicBoxStaticTrigger", true, RigidbodyType2D::Kinematic, false, false, {}, true, true},
        PairCase{"KinematicTriggerKinematicBox", true, RigidbodyType2D::Kinematic, true, true,
                 RigidbodyType2D::Kinematic, false, true},
        PairCase{"DynamicBoxStaticTrigger", true, RigidbodyType2D::Dynamic, false, false, {}, true, true},
        PairCase{"DynamicTriggerDynamicTrigger", true, RigidbodyType2D::Dynamic, true, true,
                 RigidbodyType2D::Dynamic, true, true},
        PairCase{"StaticTriggerStaticBox", false, {}, true, false, {}, false, false},
        PairCase{"KinematicBoxStaticBoxIsNoTrigger",
                 true,
                 RigidbodyType2D::Kinematic,
                 false,
                 false,
                 {},
                 false,
                 false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TriggerTest, APolygonSplitIntoPiecesEntersAndExitsOnce) {
    engine::Physics2D::SetGravity({0, 0});
    // A U shape: concave, so it becomes several convex fixtures; the mover overlaps more than one.
    GameObject* u = GameObject::Create("u");
    auto* poly = u->AddComponent<engine::PolygonCollider2D>();
    poly->SetPoints({{-3, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {-2, 1}, {-2, 3}, {-3, 3}});
    poly->SetIsTrigger(true);
    ASSERT_GT(poly->pieceCount(), 1u);
    auto* mover = Box("mover", {0, -5}, {6, 1.5f});
    Body(mover, RigidbodyType2D::Kinematic);
    ContactLog* log = Log(poly);
    Step();
    mover->transform().SetPosition({0, 0.5f});
    Step(2);
    mover->transform().SetPosition({0, 1.2f});  // still inside, on other pieces
    Step(2);
    mover->transform().SetPosition({0, -5});
    Step();
    EXPECT_EQ(log->lines, (Lines{"trigger-enter mover", "trigger-exit mover"}));
}

TEST_F(TriggerTest, DisablingOrDestroyingAColliderInsideATriggerSendsTheExitAtOnce) {
    engine::Physics2D::SetGravity({0, 0});
    auto* zone = Box("zone", {0, 0}, {4, 4}, 0, true);
    ContactLog* zoneLog = Log(zone);
    auto* a = Box("a", {0, 0});
    auto* b = Box("b", {1, 0});
    auto* c = Box("c", {-1, 0});
    for (auto* m : {a, b, c}) Body(m, RigidbodyType2D::Kinematic);
    ContactLog* aLog = Log(a);
    Step();
    ASSERT_EQ(zoneLog->Take().size(), 3u);

    a->SetEnabled(false);  // the collider only: its object still hears the exit
    EXPECT_EQ(zoneLog->Take(), Lines{"trigger-exit a"});
    EXPECT_EQ(aLog->Take(), (Lines{"trigger-enter zone", "trigger-exit zone"}));

    b->gameObject()->SetActive(false);
    EXPECT_EQ(zoneLog->Take(), Lines{"trigger-exit b"});

    engine::Object::Destroy(c->gameObject());
    Step();  // destruction happens at the end of the frame
    EXPECT_EQ(zoneLog->Take(), Lines{"trigger-exit c"});

    Step(2);
    EXPECT_TRUE(zoneLog->lines.empty()) << "each exit is sent once";
    a->SetEnabled(true);
    Step();
    EXPECT_EQ(zoneLog->Take(), Lines{"trigger-enter a"});
}

// Destroys or hides whatever enters its trigger, from inside the callback.
class Eater : public engine::Component {
public:
    bool hide = false;
    int exits = 0;
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        if (hide) other.gameObject()->SetActive(false);
        else engine::Object::Destroy(other.gameObject());
    }
    void OnTriggerExit2D(engine::Collider2D&) override { ++exits; }
};

TEST_F(TriggerTest, DestroyingOrHidingAnObjectFromItsTriggerCallbackIsSafe) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hide" : "destroy");
        engine::World::Get().Reset();
        engine::Physics2D::SetGravity({0, 0});
        auto* mouth = Box("mouth", {0, 0}, {3, 3}, 0, true);
        auto* eater = mouth->gameObject()->AddComponent<Eater>();
        eater->hide = hide;
        std::vector<engine::Handle<ContactLog>> logs;
        for (int i = 0; i < 3; ++i) {  // several coins enter in the same step
            auto* coin =
                Box("coin" + std::to_string(i), {10.f + static_cast<float>(i) * 0.1f, 0}, {0.5f, 0.5f});
            Body(coin, RigidbodyType2D::Kinematic);
            logs.push_back(Log(coin));
        }
        Step();
        for (auto& log : logs) log->transform().SetPosition({0, 0});
        Step(3);
        EXPECT_EQ(eater->exits, 3);
        for (auto& log : logs) {
            if (!hide) {
                EXPECT_FALSE(log) << "destroyed at the end of its frame";
                continue;
            }
            // Hidden, so nothing tells it that it left.
            EXPECT_EQ(std::count(log->lines.begin(), log->lines.end(), "trigger-exit mouth"), 0);
        }
        EXPECT_EQ(engine::Physics2D::OverlapCircle({0, 0}, 0.2f), mouth) << "only the mouth is left there";
    }
}

TEST_F(TriggerTest, ChildTriggerRidesItsParentsBodyAndTellsBothObjects) {
    // The hero's magnet: a trigger on a child object, carried by the hero's dynamic body, meeting a static
    // coin.
    engine::Physics2D::SetGravity({0, 0});
    auto* hero = Box("hero", {-10, 0}, {1, 2}, Layer::Player);
    auto* heroBody = Body(hero, RigidbodyType2D::Dynamic);
    GameObject* magnet = GameObject::Create("magnet", &hero->transform());
    magnet->layer = Layer::Magnet;
    auto* field = magnet->AddComponent<engine::CircleCollider2D>();
    field->SetRadius(3);
    field->SetIsTrigger(true);
    EXPECT_EQ(field->attachedRigidbody(), heroBody);
    auto* coin = Box("coin", {0, 0}, {0.5f, 0.5f}, Layer::Item, true);
    ContactLog* heroLog = Log(hero);
    ContactLog* magnetLog = magnet->AddComponent<ContactLog>();
    ContactLog* coinLog = Log(coin);

    Step();
    hero->transform().SetPosition({-2.5f, 0});  // the magnet reaches the coin, the body does not
    Step();
    EXPECT_EQ(coinLog->Take(), Lines{"trigger-enter magnet"});
    EXPECT_EQ(magnetLog->Take(), Lines{"trigger-enter coin"});
    EXPECT_EQ(heroLog->Take(), Lines{"trigger-enter coin"}) << "the body's object hears its child's contacts";
}

}  // namespace

namespace {

TEST_F(TriggerTest, ATriggerAppearingOnARestingBodyIsNoticed) {
    Box("ground", {0, -0.5f}, {20, 1});
    auto* crate = Box("crate", {0, 0.5f});
    auto* body = Body(crate, RigidbodyType2D::Dynamic);
    Step(150);  // long enough for Box2D to put the resting crate to sleep
    ContactLog* log = Log(crate);
    auto* pickup = Box("pickup", {5, 0.5f}, {1, 1}, 0, true);
    Step();
    pickup->transform().SetPosition({0, 0.5f});  // a pooled item placed onto the crate
    Step();
    EXPECT_EQ(log->Take(), Lines{"trigger-enter pickup"});
    pickup->SetEnabled(false);
    Step(150);
    log->Take();
    pickup->SetEnabled(true);  // enabled again in place
    Step();
    EXPECT_EQ(log->Take(), Lines{"trigger-enter pickup"});
    EXPECT_NEAR(body->position().y, 0.5f, 0.02f);
}

}  // namespace
