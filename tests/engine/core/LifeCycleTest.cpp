/*
 * Tests when the engine calls a component's hooks and when objects really come and go. The tests
 * build small trees of objects with Recorder components, step the world with Frame, and compare
 * the journal with the expected order. Some work happens at once, such as waking a component added
 * to an active object; other work waits for a frame, such as Start, scene loading and destruction.
 * Handles are used to ask about objects that may be gone, since a plain pointer would dangle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Journal.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using engine::Handle;
using engine::Object;

namespace {

class LifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    void TearDown() override {
        // The world is reset before the journal is cleared, so hook calls made by the reset do not
        // stay in the list.
        engine::World::Get().Reset();
        Journal().clear();
    }
};

TEST_F(LifeCycleTest, EveryObjectOfASceneAwakesBeforeAnyStart) {
    engine::SceneManager::Register(5, "Five", [](engine::Scene&) {
        for (const char* name : {"a", "b", "c"}) GameObject::Create(name)->AddComponent<Recorder>();
        // The parent has no Recorder of its own, so the scene has four recorders: a, b, c and
        // child.
        GameObject::Create("child", &GameObject::Create("parent")->transform())->AddComponent<Recorder>();
    });
    engine::SceneManager::LoadScene(5);
    Frame();  // built and woken at the end of this frame
    auto count = [](const char* suffix) {
        return std::count_if(Journal().begin(), Journal().end(), [&](auto& l) { return l.ends_with(suffix); });
    };
    EXPECT_EQ(count(".Awake"), 4);
    EXPECT_EQ(count(".Start"), 0);
    // Marks where the first frame's lines end; what the second frame adds after this point must
    // hold no further Awake.
    size_t awakes = Journal().size();
    Frame();
    EXPECT_EQ(count(".Start"), 4);
    for (size_t i = awakes; i < Journal().size(); ++i) EXPECT_FALSE(Journal()[i].ends_with(".Awake"));
}

TEST_F(LifeCycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    // Both calls were made inside AddComponent, before any frame, because the object is active.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frame();
    // Index 2 puts Start right after Awake and OnEnable, in the same frame as the first Update.
    EXPECT_EQ(IndexOf("r.Start"), 2u);
    EXPECT_EQ(r->updates, 1);
    // Switching off and on gives a new OnDisable and OnEnable, but Start must not run a second
    // time.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "r.Start"), 1);
}

TEST_F(LifeCycleTest, ActivationFollowsTheHierarchy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    GameObject* hidden = GameObject::Create("hidden", &parent->transform());
    for (GameObject* g : {parent, child, hidden}) g->AddComponent<Recorder>();
    // This object is now off by its own setting, so switching its parent must neither call its
    // hooks nor bring it back.
    hidden->SetActive(false);
    Journal().clear();

    parent->SetActive(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent.OnDisable", "child.OnDisable"}));
    // The child's own flag stays set while its parent is off; that is how it knows to come back
    // with the parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    Journal().clear();

    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent.OnEnable", "child.OnEnable"}));
    EXPECT_FALSE(hidden->activeInHierarchy());
}

TEST_F(LifeCycleTest, ObjectCreatedInactiveAwakesWhenFirstActivated) {
    GameObject* parent = GameObject::Create("parent");
    // Awake depends on the whole chain of parents: the new child is active itself but waits until
    // its parent is switched on.
    parent->SetActive(false);
    GameObject::Create("late", &parent->transform())->AddComponent<Recorder>();
    EXPECT_TRUE(Journal().empty());
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
}

TEST_F(LifeCycleTest, DisabledComponentIsNotUpdated) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    Frame();
    r->SetEnabled(false);
    Frame();
    // The second frame passed without an update, and the component carries on from this count once
    // enabled again.
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(Journal().back(), "r.OnDisable");
    r->SetEnabled(true);
    Frame();
    EXPECT_EQ(r->updates, 2);
}

class DestroyInUpdate : public engine::Component {
public:
    GameObject* target = nullptr;
    bool seenAfterDestroy = false;
    void Update() override {
        if (!target) return;
        // The check right after this call runs in the same Update: the object must still be found
        // by name and must not have had its OnDestroy yet.
        Object::Destroy(target);
        seenAfterDestroy = engine::World::Get().Find("victim") != nullptr && IndexOf("victim.OnDestroy") == Journal().size();
        // Makes the component act in one frame only, as the target is gone by the next.
        target = nullptr;
    }
};

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrame) {
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("victimChild", &victim->transform());
    auto* childRecorder = child->AddComponent<Recorder>();
    // Taken before the frame, since the plain pointers to these objects must not be used after it.
    Handle<GameObject> hVictim = victim, hChild = child;
    Handle<Recorder> hComponent = childRecorder;
    auto* killer = GameObject::Create("killer")->AddComponent<DestroyInUpdate>();
    killer->target = victim;
    Frame();
    EXPECT_TRUE(killer->seenAfterDestroy);
    EXPECT_LT(IndexOf("victim.OnDisable"), IndexOf("victim.OnDestroy"));
    EXPECT_LT(IndexOf("victimChild.OnDisable"), IndexOf("victimChild.OnDestroy"));
    // Destroying the parent takes the child and the child's component with it, and all three
    // handles turn empty.
    EXPECT_FALSE(hVictim);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hComponent);
    EXPECT_EQ(hComponent.get(), nullptr);
}

TEST_F(LifeCycleTest, DestroyedComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("go");
    auto* r = go->AddComponent<Recorder>();
    Handle<Recorder> h = r;
    Object::Destroy(r);
    // The component is hidden from lookups at once, even though its OnDestroy and its removal from
    // the object wait for the end of the frame.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    Frame();
    EXPECT_FALSE(h);
    EXPECT_TRUE(go->components().empty());
    EXPECT_EQ(Journal().back(), "go.OnDestroy");
}

TEST_F(LifeCycleTest, DelayedDestroyCountsScaledTime) {
    Handle<GameObject> h = GameObject::Create("later");
    Object::Destroy(h.get(), 0.5f);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s asked for; the 10 below bring it to 0.6
    // s.
    for (int i = 0; i < 20; ++i) Frame(0.02f);
    EXPECT_TRUE(h);
    for (int i = 0; i < 10; ++i) Frame(0.02f);
    EXPECT_FALSE(h);
}

// Template copies: every object of the copy exists when the copy's first Awake runs.
class CountsChildren : public engine::Component {
public:
    size_t childrenAtAwake = 0;
    void Awake() override {
        // If objects woke one by one while the tree was being built, this would be 0, because the
        // leaf is created after this component is added.
        childrenAtAwake = transform().childCount();
        Journal().push_back("root.Awake");
    }
};

TEST_F(LifeCycleTest, TemplateCopiesAreFreshTreesThatWakeTogether) {
    // The function builds the whole tree under the parent it is given and returns its root.
    engine::Resources::Register("Test/Tree", [](engine::Transform* parent) {
        GameObject* root = GameObject::Create("root", parent);
        root->AddComponent<CountsChildren>();
        GameObject::Create("leaf", &root->transform())->AddComponent<Recorder>();
        return root;
    });
    engine::Template tree = engine::Resources::Load("Test/Tree");
    ASSERT_TRUE(tree);
    GameObject* a = tree.Instantiate({1, 2});
    // Renaming the leaf of the first copy must not show in the second, so a copy may not share
    // objects with the template or with another copy.
    a->transform().GetChild(0)->gameObject()->SetName("changed");
    GameObject* b = tree.Instantiate();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetComponent<CountsChildren>()->childrenAtAwake, 1u);
    EXPECT_EQ(a->transform().position(), (engine::Vec2{1, 2}));
    EXPECT_EQ(b->transform().GetChild(0)->gameObject()->name(), "leaf");
    EXPECT_LT(IndexOf("root.Awake"), IndexOf("leaf.Awake"));
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "leaf.Awake"), 2);
    // An unknown name gives an empty template, which can be tested like a pointer.
    EXPECT_FALSE(engine::Resources::Load("Test/Missing"));
    // TearDown does not touch the registered templates, so the test removes its own.
    engine::Resources::Clear();
}

}  // namespace
