/*
 * Checks that the live list a component type gets from LiveInstances agrees with a search of the
 * world. Beacons are put on named objects, then deactivated or destroyed, and the answers of
 * FirstActive, First and ForEach are compared with what should be left. The world is shared by the
 * whole process, so the fixture resets it after a test to keep its beacons out of the next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LiveInstances.h"
#include "engine/core/World.h"

namespace {

class Beacon : public engine::Component, public engine::LiveInstances<Beacon> {
public:
    bool lit = false;
};

class LiveInstancesTest : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Get().Reset(); }

    static Beacon* Make(const char* name) { return engine::GameObject::Create(name)->AddComponent<Beacon>(); }
};

// The live list answers as a search of the world would: the world's order, active objects, no destroyed ones.
TEST_F(LiveInstancesTest, FindsWhatASearchOfTheWorldFinds) {
    EXPECT_EQ(Beacon::FirstActive(), nullptr);
    Beacon* first = Make("first");
    Beacon* second = Make("second");
    Beacon* third = Make("third");
    EXPECT_EQ(Beacon::FirstActive(), engine::World::Get().FindObjectOfType<Beacon>());
    EXPECT_EQ(Beacon::FirstActive(), first);

    first->gameObject()->SetActive(false);
    EXPECT_EQ(Beacon::FirstActive(), second) << "an inactive object is passed by";
    third->lit = true;
    EXPECT_EQ(Beacon::First([](const Beacon& b) { return b.lit; }), third);
    EXPECT_EQ(Beacon::First([](const Beacon& b) { return !b.gameObject()->activeInHierarchy(); }), first)
        << "First itself takes inactive ones";

    engine::Object::Destroy(second->gameObject());
    // A frame runs before the check, so the test does not ask that the beacon leaves the list
    // inside Destroy itself.
    engine::World::Get().Frame(1.f / 60);
    EXPECT_EQ(Beacon::FirstActive(), third) << "a destroyed one leaves the list";
    int live = 0;
    // ForEach takes inactive beacons too: first (inactive) and third remain, which makes 2.
    Beacon::ForEach([&](Beacon&) { ++live; });
    EXPECT_EQ(live, 2);
}

}  // namespace
