/*
 * Checks that discarding the shared state ends everything kept in it: message listeners, the pool
 * registry, instance handles and shared values. Global objects such as the handle and the note are
 * just ways in; what they read belongs to the current state, so after a discard they find an empty
 * one. Tests therefore set things up, discard, and look again through the same globals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Instance.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/core/Shared.h"
#include "game/core/SharedState.h"

namespace {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using GameScripts::GameState;

class Singleton : public engine::Component {
public:
    static inline game::Instance<Singleton> instance;
};

game::Shared<std::string> g_note;
int g_heard = 0;
// A free function, so the same callback can be registered in two successive states.
void Hear(GameState) { ++g_heard; }

class SharedStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Other tests in the process may have left a state behind, so each test starts by dropping
        // it.
        game::SharedState::Discard();
        g_heard = 0;
    }
    void TearDown() override {
        // Objects go first, while the bus and the registry that their components may still use are
        // there.
        engine::World::Get().Reset();
        game::SharedState::Discard();
    }
};

TEST_F(SharedStateTest, EndingTheStateEndsTheBusTheHandlesThePoolsAndEverySlot) {
    auto* go = engine::GameObject::Create("Singleton");
    Singleton::instance = go->AddComponent<Singleton>();
    engine::GameObject::Create("Pool")->AddComponent<CustomPool::PoolObjectManager>(
        CustomPool::PoolName::PoolItem, std::vector<CustomPool::ObjectPooling>{});
    ASSERT_TRUE(CustomPool::PoolManager::HasPool(CustomPool::PoolName::PoolItem));
    MessageManager::AddListener(MessageName::GameStateChange, Callback<GameState>(&Hear));
    g_note.get() = "kept";
    // Confirms the handle was set, so that finding it empty later can be put down to the discard.
    ASSERT_TRUE(Singleton::instance);

    game::SharedState::Discard();

    EXPECT_FALSE(Singleton::instance) << "the object lives on; the handle went with the state";
    EXPECT_FALSE(CustomPool::PoolManager::HasPool(CustomPool::PoolName::PoolItem));
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), 0u);
    // Broadcasting must still work after the discard; it reaches a new bus with no listeners, so
    // the count stays 0.
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_EQ(g_heard, 0);
    EXPECT_EQ(g_note.get(), "");
}

TEST_F(SharedStateTest, ASubscriptionOutlivingItsStateEndsNothingOfTheNext) {
    CustomMessage::Subscription old =
        MessageManager::Subscribe(MessageName::GameStateChange, Callback<GameState>(&Hear));
    game::SharedState::Discard();
    MessageManager::AddListener(MessageName::GameStateChange, Callback<GameState>(&Hear));
    // The old subscription names the same message and callback as the new listener. Were it
    // matched by those alone, ending it would remove the new one and the count would be 0.
    old.End();
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_EQ(g_heard, 1);
}

TEST_F(SharedStateTest, AHandleReadsAndSetsTheCurrentStatesSlot) {
    auto* first = engine::GameObject::Create("First")->AddComponent<Singleton>();
    Singleton::instance = first;
    EXPECT_TRUE(Singleton::instance == first);
    EXPECT_EQ(Singleton::instance.get(), first);
    engine::Object::Destroy(first->gameObject());
    engine::World::Get().Frame(1 / 60.f);
    EXPECT_TRUE(Singleton::instance == nullptr) << "a weak handle: empty once its object is gone";
    // An emptied handle can be set again. Reset then clears it although the second object is still
    // alive.
    Singleton::instance = engine::GameObject::Create("Second")->AddComponent<Singleton>();
    Singleton::instance.Reset();
    EXPECT_FALSE(Singleton::instance);
}

}  // namespace
