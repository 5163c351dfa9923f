// Trigger pairs that keep overlapping hear a stay every fixed step after their enter.
#include "PhysicsFixture.h"
#include "engine/core/Handle.h"

using engine::GameObject;
using engine::RigidbodyType2D;

namespace {

// Each test builds its colliders, attaches counters before the steps it measures, then compares
// the counts with the number of steps run. The first step in which a pair overlaps gives the
// enter, so n overlapping steps yield n - 1 stays.
class TriggerStayTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Without gravity a dynamic body does not fall out of the overlap a test set up.
        engine::Physics2D::SetGravity({0, 0});
    }
};

// Counts the stays its object hears, and can hide whatever it stays with.
class StayCounter : public engine::Component {
public:
    int stays = 0, enters = 0;
    // -1 means not heard yet; both stay -1 when no step counter is attached.
    int enterStep = -1, firstStayStep = -1;
    bool hideOther = false;
    // Borrowed from the test's local variable, which must outlive the steps; null leaves only the
    // counts running.
    int* step = nullptr;
    void OnTriggerEnter2D(engine::Collider2D&) override {
        ++enters;
        if (step) enterStep = *step;
    }
    void OnTriggerStay2D(engine::Collider2D& other) override {
        ++stays;
        if (step && firstStayStep < 0) firstStayStep = *step;
        // Deactivates the other object while the step's stays are still being delivered.
        if (hideOther) other.gameObject()->SetActive(false);
    }
};

StayCounter* Counter(engine::Collider2D* c) { return c->gameObject()->AddComponent<StayCounter>(); }

TEST_F(TriggerStayTest, AStayComesEveryStepAfterTheEnterUntilThePairParts) {
    auto* zone = Box("zone", {0, 0}, {2, 2}, 0, true);
    auto* mover = Box("mover", {5, 0});
    Body(mover, RigidbodyType2D::Kinematic);
    StayCounter* zoneSide = Counter(zone);
    StayCounter* moverSide = Counter(mover);
    int step = 0;
    zoneSide->step = &step;

    Step();
    mover->transform().SetPosition({0.5f, 0});
    // The loop variable is what the callbacks read through the pointer: the enter lands in step 1
    // and the stays in steps 2 to 5, four in all.
    for (step = 1; step <= 5; ++step) Step();
    EXPECT_EQ(zoneSide->enters, 1);
    EXPECT_EQ(zoneSide->enterStep, 1);
    EXPECT_EQ(zoneSide->firstStayStep, 2) << "not in the step of the enter itself";
    EXPECT_EQ(zoneSide->stays, 4);
    EXPECT_EQ(moverSide->stays, 4) << "both sides hear it";

    mover->transform().SetPosition({5, 0});
    Step(3);
    EXPECT_EQ(zoneSide->stays, 4) << "none once apart";
    EXPECT_EQ(moverSide->stays, 4);
}

TEST_F(TriggerStayTest, SolidPairsHearNoStay) {
    auto* wall = Box("wall", {0, 0}, {2, 2});
    auto* mover = Box("mover", {0.5f, 0});
    Body(mover, RigidbodyType2D::Dynamic);
    StayCounter* wallSide = Counter(wall);
    Step(4);
    EXPECT_EQ(wallSide->stays, 0);
}

TEST_F(TriggerStayTest, AChildTriggerOnABodyTellsTheBodysObjectToo) {
    auto* hero = Box("hero", {0, 0}, {1, 2}, Layer::Player);
    Body(hero, RigidbodyType2D::Kinematic);
    GameObject* aura = GameObject::Create("aura", &hero->transform());
    auto* ring = aura->AddComponent<engine::CircleCollider2D>();
    ring->SetRadius(2);
    ring->SetIsTrigger(true);
    StayCounter* auraSide = aura->AddComponent<StayCounter>();
    StayCounter* heroSide = Counter(hero);
    // The enemy spans x from 1 to 2, so the ring of radius 2 reaches it while the hero's own box,
    // ending at 0.5, does not.
    Box("enemy", {1.5f, 0}, {1, 1}, Layer::Enemy);
    Step(3);
    // Three steps give one enter and two stays; the ring's overlap with the hero's box on the same
    // body adds none.
    EXPECT_EQ(auraSide->stays, 2);
    EXPECT_EQ(heroSide->stays, 2) << "the aura's pair, heard on the body's object";
}

TEST_F(TriggerStayTest, ASideHiddenByAStayHearsNothingMoreAndTheOthersCarryOn) {
    auto* zone = Box("zone", {0, 0}, {4, 4}, 0, true);
    StayCounter* zoneSide = Counter(zone);
    auto* first = Box("first", {-1, 0});
    auto* second = Box("second", {1, 0});
    for (auto* m : {first, second}) Body(m, RigidbodyType2D::Kinematic);
    StayCounter* firstSide = Counter(first);
    Step();
    ASSERT_EQ(zoneSide->enters, 2);
    // Set only after the enters, so both pairs are due a stay in the next step and hiding one must
    // not cost the other its own.
    zoneSide->hideOther = true;
    Step();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(zoneSide->stays, 2);
    // Which side of a pair hears first is not fixed: the hidden one heard at most this step's stay.
    EXPECT_LE(firstSide->stays, 1);
    // Further steps must leave the counts unchanged, since both pairs ended with the hiding.
    Step(2);
    EXPECT_EQ(zoneSide->stays, 2);
    EXPECT_LE(firstSide->stays, 1);
}

}  // namespace
