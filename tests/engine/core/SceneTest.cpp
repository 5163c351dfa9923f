/*
 * Checks loading, background loading and unloading of scenes, and what becomes of objects while
 * scenes change. Scenes are registered under an index with a function that builds their objects; a
 * load is requested through SceneManager and the following Frame carries it out. Recorder
 * components write their life events to the shared Journal, which shows the order of things, and
 * handles show whether an object still exists. The fixture registers scenes 10 and 11, and tests
 * add further ones when they need special contents.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Journal.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using engine::Handle;
using engine::SceneManager;

namespace {

// Gives -100 when no scene is active, an index that no test here registers, so a failed check
// prints a number instead of following a null pointer.
int ActiveIndex() { return SceneManager::GetActiveScene() ? SceneManager::GetActiveScene()->buildIndex() : -100; }

// Takes a partner object with it, as a boss takes its projectiles.
class TakesPartner : public engine::Component {
public:
    // A handle and not a plain pointer, since the partner may be gone before its owner when both
    // belong to the scene being torn down.
    Handle<GameObject> partner;
    void OnDestroy() override { engine::Object::Destroy(partner.get()); }
};

// Leaves something behind when it goes, as an enemy leaves a death effect.
class SpawnsOnDestroy : public engine::Component {
public:
    void OnDestroy() override { GameObject::Create("leftover"); }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        for (int i : {10, 11}) {
            // The index is captured by value because the builder runs at load time, long after the
            // loop variable is gone.
            SceneManager::Register(i, "S" + std::to_string(i), [i](engine::Scene&) {
                GameObject::Create("in" + std::to_string(i))->AddComponent<Recorder>();
            });
        }
    }
    void TearDown() override {
        engine::World::Get().Reset();
        Journal().clear();
    }
};

TEST_F(SceneTest, LoadReplacesTheActiveScene) {
    SceneManager::LoadScene(10);
    Frame();
    ASSERT_EQ(ActiveIndex(), 10);
    SceneManager::LoadScene(11);
    Frame();
    EXPECT_EQ(ActiveIndex(), 11);
    EXPECT_EQ(engine::World::Get().Find("in10"), nullptr);
    // The old scene's objects end before those of the new one wake. An entry that is missing is
    // reported at the journal's size, so a missing OnDestroy fails here too.
    EXPECT_LT(IndexOf("in10.OnDestroy"), IndexOf("in11.Awake"));
}

TEST_F(SceneTest, ObjectDestroyedFromOnDestroyDuringASceneChangeGoesOnce) {
    SceneManager::Register(12, "Linked", [](engine::Scene&) {
        auto* owner = GameObject::Create("owner")->AddComponent<TakesPartner>();
        GameObject* partner = GameObject::Create("partner");
        partner->AddComponent<Recorder>();
        owner->partner = partner;
    });
    SceneManager::LoadScene(12);
    Frame();
    SceneManager::LoadScene(10);
    // The scene change destroys both objects, and the owner's OnDestroy asks for the partner's end
    // once more in the midst of it.
    Frame();
    // One more frame gives a second, delayed destruction the chance to show up in the journal.
    Frame();
    EXPECT_EQ(ActiveIndex(), 10);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "partner.OnDestroy"), 1);
}

TEST_F(SceneTest, ObjectCreatedWhileASceneIsTornDownGoesWithIt) {
    SceneManager::Register(13, "Leaves", [](engine::Scene&) { GameObject::Create("enemy")->AddComponent<SpawnsOnDestroy>(); });
    SceneManager::LoadScene(13);
    Frame();
    SceneManager::LoadScene(10);
    Frame();
    // Whatever is found must belong to scene 10, not to the scene that was removed. The check
    // after the loop is stricter and wants leftover gone altogether.
    for (const char* name : {"leftover", "in10"}) {
        GameObject* go = engine::World::Get().Find(name);
        if (!go) continue;
        ASSERT_NE(go->scene(), nullptr);
        EXPECT_EQ(go->scene()->buildIndex(), 10) << name;
    }
    EXPECT_EQ(engine::World::Get().Find("leftover"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadWaitsForActivation) {
    SceneManager::LoadScene(10);
    Frame();
    auto op = SceneManager::LoadSceneAsync(11);
    // Set before the first frame runs, so the load has no chance to activate the scene by itself.
    op->allowSceneActivation = false;
    bool completed = false;
    op->OnCompleted([&](engine::AsyncOperation&) { completed = true; });
    for (int i = 0; i < 5; ++i) Frame();
    // With activation held back, progress rests at 0.9 even after five frames, and 1 is reached
    // only once the scene is activated.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(ActiveIndex(), 10);
    EXPECT_EQ(IndexOf("in11.Awake"), Journal().size());  // built but asleep
    // Find does not see objects of a scene that is built but not yet activated, so the running
    // scene cannot come upon them early.
    EXPECT_EQ(engine::World::Get().Find("in11"), nullptr);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(ActiveIndex(), 11);
    EXPECT_NE(engine::World::Get().Find("in11"), nullptr);
    EXPECT_EQ(engine::World::Get().Find("in10"), nullptr);
}

TEST_F(SceneTest, BackgroundUnloadCompletes) {
    SceneManager::LoadScene(10);
    Frame();
    Handle<GameObject> h = engine::World::Get().Find("in10");
    ASSERT_TRUE(h);
    auto op = SceneManager::UnloadSceneAsync(10);
    // The unload may take up to three frames; the loop ends sooner when the operation is done.
    for (int i = 0; i < 3 && !op->isDone(); ++i) Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(h);
}

TEST_F(SceneTest, UnregisteredSceneFailsWithoutLosingTheActiveOne) {
    SceneManager::LoadScene(10);
    Frame();
    auto op = SceneManager::LoadSceneAsync(99);
    SceneManager::LoadScene(98);
    Frame();
    // A load that cannot succeed is still reported as done, so code waiting for it does not wait
    // forever.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(ActiveIndex(), 10);
}

TEST_F(SceneTest, DontDestroyOnLoadSurvivesALoad) {
    SceneManager::LoadScene(10);
    Frame();
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("keeperChild", &keeper->transform());
    // Called for the parent alone, yet the child moves to the persistent scene with it.
    GameObject::DontDestroyOnLoad(keeper);
    Handle<GameObject> hKeeper = keeper, hChild = child;
    SceneManager::LoadScene(11);
    Frame();
    EXPECT_EQ(ActiveIndex(), 11);
    EXPECT_TRUE(hKeeper);
    EXPECT_TRUE(hChild);
    EXPECT_EQ(keeper->scene(), engine::World::Get().persistentScene());
    EXPECT_EQ(child->scene(), engine::World::Get().persistentScene());
}

}  // namespace

namespace {

TEST_F(SceneTest, AnObjectMovedUnderAPersistentObjectStillLeavesWithItsScene) {
    SceneManager::LoadScene(10);
    Frame();
    GameObject* rig = GameObject::Create("rig");
    GameObject::DontDestroyOnLoad(rig);
    GameObject* own = GameObject::Create("rigPart", &rig->transform());  // made under the rig: the rig's
    GameObject* shot = GameObject::Create("shot");
    GameObject* trail = GameObject::Create("trail", &shot->transform());
    // The scene is settled when an object is made, not when it is moved: rigPart was created under
    // the rig and shares its scene, while shot was created on its own in scene 10 and keeps that
    // scene, as does its child trail.
    shot->transform().SetParent(&rig->transform(), true);
    EXPECT_EQ(own->scene(), engine::World::Get().persistentScene());
    EXPECT_EQ(shot->scene(), SceneManager::GetActiveScene()) << "moving it does not move it out of its scene";
    Handle<GameObject> hRig = rig, hOwn = own, hShot = shot, hTrail = trail;

    SceneManager::LoadScene(11);
    Frame();
    EXPECT_FALSE(hShot) << "it went with its scene";
    EXPECT_FALSE(hTrail);
    EXPECT_TRUE(hRig);
    EXPECT_TRUE(hOwn);
    // Only rigPart is left, so the destroyed shot was also taken off the surviving rig's list of
    // children.
    EXPECT_EQ(rig->transform().childCount(), 1u);
}

}  // namespace
