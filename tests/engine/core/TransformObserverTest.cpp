/*
 * Checks who is told when a transform changes. Counters are attached to a parent and its child,
 * the transforms are moved, turned, scaled and given a new parent, and the tallies show that news
 * travels from parent to child but not back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Counts the changes it hears of.
class Counter : public engine::TransformObserver {
public:
    int heard = 0;
    void TransformChanged() override { ++heard; }
};

class TransformObserverTest : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Get().Reset(); }
};

TEST_F(TransformObserverTest, HearsItsOwnAndItsParentsChangesUntilRemoved) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    engine::GameObject* child = engine::GameObject::Create("child", &parent->transform());
    Counter own, first, second;
    child->transform().AddObserver(&first);
    child->transform().AddObserver(&second);
    child->transform().AddObserver(&first);  // once is enough: still told once per change
    parent->transform().AddObserver(&own);

    child->transform().SetLocalPosition({1, 0});
    parent->transform().SetLocalRotation(30);
    parent->transform().SetLocalScale({2, 2});
    child->transform().SetLocalPosition({1, 0});  // no change
    // The child's move, the parent's rotation and the parent's scale make 3. Setting the same
    // position again adds nothing, and neither does the double registration of first.
    EXPECT_EQ(first.heard, 3);
    EXPECT_EQ(second.heard, 3);
    EXPECT_EQ(own.heard, 2) << "a child's move leaves its parent as it was";

    child->transform().RemoveObserver(&first);
    child->transform().RemoveObserver(&first);  // already gone: nothing happens
    parent->transform().SetLocalPosition({0, 5});
    EXPECT_EQ(first.heard, 3);
    EXPECT_EQ(second.heard, 4);

    engine::GameObject* other = engine::GameObject::Create("other");
    child->transform().SetParent(&other->transform());
    EXPECT_EQ(second.heard, 5) << "a new parent moves it in the world";
    // The counters live on this function's stack while the transforms last until TearDown, so
    // those still attached must be taken off before they go out of scope.
    child->transform().RemoveObserver(&second);
    parent->transform().RemoveObserver(&own);
}

}  // namespace
