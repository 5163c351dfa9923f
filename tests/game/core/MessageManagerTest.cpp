/*
 * Checks the message bus from adding a handler to broadcast and removal, with handlers on plain
 * objects, free functions and components. Handlers leave their traces in a global call list, in
 * counters or in the receivers, and the tests compare these after each broadcast. Listeners come
 * in two ways: added by hand and removed by an equal handler, or held by a Subscription that ends
 * its entry itself. The table is static and shared by the tests, so the fixture clears it before
 * and after each one. The last tests call the signature checks and the table printout directly and
 * compare their exact texts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameState.h"
#include "game/core/MessageManager.h"

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using GameScripts::GameState;

namespace {

// Global so that several receivers and free functions can write into one list, which shows their
// order across objects. SetUp clears it.
std::vector<std::string> g_calls;

// Receivers are locals of a test body and are gone before TearDown runs, so nothing may broadcast
// between the end of the body and the Cleanup there.
struct Receiver {
    explicit Receiver(std::string name) : id(std::move(name)) {}
    std::string id;
    std::vector<GameState> states;
    int reborn = 0;
    void OnState(GameState s) {
        states.push_back(s);
        g_calls.push_back(id);
    }
    // Has the same signature as OnState, so a handler for it differs from State(r) by its method
    // alone and not by its type.
    void OnOtherState(GameState) { g_calls.push_back(id + "-other"); }
    // Only counts and leaves g_calls alone, unlike FreeReborn, which listens to the same message.
    void OnReborn() { ++reborn; }
    void OnSpeed(float, bool) { g_calls.push_back(id + "-speed"); }
    void OnHealing(int, bool) { g_calls.push_back(id + "-heal"); }
};

void FreeReborn() { g_calls.push_back("free"); }

class MessageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared here as well as in TearDown, so a test doesn't depend on what ran before the
        // fixture.
        MessageManager::Cleanup();
        g_calls.clear();
    }
    void TearDown() override {
        MessageManager::Cleanup();
        engine::World::Get().Reset();
    }
    // Builds a new handler on each call. Removing with State(r) therefore works only because
    // handlers compare by value, not by identity.
    static Callback<GameState> State(Receiver& r) { return {&r, &Receiver::OnState}; }
};

TEST_F(MessageManagerTest, BroadcastWithoutListenersDoesNothing) {
    Receiver a{"a"};
    // A listener on another message makes the table non-empty, so the test also shows that
    // broadcasts don't reach the listeners of other messages.
    MessageManager::AddListener(MessageName::GameStateChange, State(a));
    MessageManager::Broadcast(MessageName::GameSpeedChange, 1.5f, true);
    MessageManager::Broadcast(MessageName::RebornPlayer);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameSpeedChange), 0u);
}

TEST_F(MessageManagerTest, ListenersRunInOrderOfAddition) {
    Receiver a{"a"}, b{"b"}, c{"c"};
    for (Receiver* r : {&a, &b, &c}) MessageManager::AddListener(MessageName::GameStateChange, State(*r));
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::PlayerDie);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(b.states, std::vector<GameState>{GameState::PlayerDie});
}

// Removal relies on this equality. The cases vary one part at a time: another object with the same
// method, the same object with another method, and a free function against a method.
TEST_F(MessageManagerTest, HandlersAreEqualBySameObjectAndSameMethod) {
    Receiver a{"a"}, b{"b"};
    EXPECT_EQ(State(a), State(a));
    EXPECT_FALSE(State(a) == State(b));
    EXPECT_FALSE(State(a) == (Callback<GameState>(&a, &Receiver::OnOtherState)));
    EXPECT_EQ(Callback<>(&FreeReborn), Callback<>(&FreeReborn));
    EXPECT_FALSE(Callback<>(&FreeReborn) == (Callback<>(&a, &Receiver::OnReborn)));
}

TEST_F(MessageManagerTest, RemovingAHandlerNeverAddedLeavesTheChain) {
    Receiver a{"a"}, b{"b"};
    MessageManager::AddListener(MessageName::GameStateChange, State(a));
    // The first removal differs from the entry by its object, the second by its method. Neither
    // may throw or touch the entry, since their signature is right for the message.
    MessageManager::RemoveListener(MessageName::GameStateChange, State(b));
    MessageManager::RemoveListener(MessageName::GameStateChange, Callback<GameState>(&a, &Receiver::OnOtherState));
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_EQ(g_calls, std::vector<std::string>{"a"});
}

// The chain is a, b, a. Taking out the last equal entry leaves a, b; taking out the first would
// leave b, a, which the order check tells apart.
TEST_F(MessageManagerTest, RemoveTakesOutTheLastEqualEntry) {
    Receiver a{"a"}, b{"b"};
    MessageManager::AddListener(MessageName::GameStateChange, State(a));
    MessageManager::AddListener(MessageName::GameStateChange, State(b));
    MessageManager::AddListener(MessageName::GameStateChange, State(a));
    MessageManager::RemoveListener(MessageName::GameStateChange, State(a));
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

// Duplicates are kept, not merged: the first broadcast counts 2, and after one removal the second
// adds 1, giving 3.
TEST_F(MessageManagerTest, HandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Receiver a{"a"};
    Callback<> reborn(&a, &Receiver::OnReborn);
    MessageManager::AddListener(MessageName::RebornPlayer, reborn);
    MessageManager::AddListener(MessageName::RebornPlayer, reborn);
    MessageManager::Broadcast(MessageName::RebornPlayer);
    EXPECT_EQ(a.reborn, 2);
    MessageManager::RemoveListener(MessageName::RebornPlayer, reborn);
    MessageManager::Broadcast(MessageName::RebornPlayer);
    EXPECT_EQ(a.reborn, 3);
}

struct SelfRemover {
    int calls = 0;
    void OnState(GameState) {
        ++calls;
        // Changes the chain while it is being broadcast. The handler built here equals the one the
        // test added, because object and method are the same.
        MessageManager::RemoveListener(MessageName::GameStateChange, Callback<GameState>(this, &SelfRemover::OnState));
    }
};

// The removal happens in the middle of the first broadcast, and the listener behind it must still
// hear that broadcast. So self counts 1 while after gets both states.
TEST_F(MessageManagerTest, ListenerRemovingItselfIsCalledOnceThenNoMore) {
    SelfRemover self;
    Receiver after{"after"};
    MessageManager::AddListener(MessageName::GameStateChange, Callback<GameState>(&self, &SelfRemover::OnState));
    MessageManager::AddListener(MessageName::GameStateChange, State(after));
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameRestart);
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(after.states, (std::vector<GameState>{GameState::GameStart, GameState::GameRestart}));
}

// Adds its receiver again on every call, so it has to be removed before a further broadcast if
// only one entry is wanted.
struct Adder {
    Receiver* late;
    void OnState(GameState) { MessageManager::AddListener(MessageName::GameStateChange, Callback<GameState>(late, &Receiver::OnState)); }
};

// The new listener is in the table before the first broadcast returns, yet it hears nothing of
// GameStart. A running broadcast works on the chain as it was when it began.
TEST_F(MessageManagerTest, ListenerAddedDuringBroadcastWaitsForTheNextOne) {
    Receiver late{"late"};
    Adder adder{&late};
    MessageManager::AddListener(MessageName::GameStateChange, Callback<GameState>(&adder, &Adder::OnState));
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_TRUE(late.states.empty());
    MessageManager::RemoveListener(MessageName::GameStateChange, Callback<GameState>(&adder, &Adder::OnState));
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::AwakeBoss);
    EXPECT_EQ(late.states, std::vector<GameState>{GameState::AwakeBoss});
}

// A listener or a broadcast of other types than its message's does not compile: the BusCompileCheck tests.

TEST_F(MessageManagerTest, ABroadcastConvertsItsArgumentsToTheMessagesTypes) {
    // A local listener that keeps its values, since Receiver::OnSpeed drops them.
    struct Speed {
        std::vector<std::pair<float, bool>> heard;
        void OnSpeed(float factor, bool base) { heard.emplace_back(factor, base); }
    } speed;
    MessageManager::AddListener(MessageName::GameSpeedChange, Callback<float, bool>(&speed, &Speed::OnSpeed));
    MessageManager::Broadcast(MessageName::GameSpeedChange, 1.5, true);  // a double, as Edger's skill writes it
    MessageManager::Broadcast(MessageName::GameSpeedChange, 2, false);   // a whole number
    MessageManager::Broadcast(MessageName::GameSpeedChange, 1.f, true);
    // These numbers have exact float values, so comparing with == is sound.
    std::vector<std::pair<float, bool>> expected{{1.5f, true}, {2.f, false}, {1.f, true}};
    EXPECT_EQ(speed.heard, expected);
}

// The inner scope ends b's entry, so the calls are a, b, then a alone. End() does the same ahead
// of time for a: its two earlier states remain and the third broadcast adds none.
TEST_F(MessageManagerTest, ASubscriptionListensUntilItEnds) {
    Receiver a{"a"}, b{"b"};
    CustomMessage::Subscription first = MessageManager::Subscribe(MessageName::GameStateChange, State(a));
    {
        CustomMessage::Subscription second = MessageManager::Subscribe(MessageName::GameStateChange, State(b));
        MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    }
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::PlayerDie);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a"})) << "the second ended with its scope";
    first.End();
    EXPECT_FALSE(first.active());
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::PlayerReborn);
    EXPECT_EQ(a.states.size(), 2u);
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), 0u);
}

TEST_F(MessageManagerTest, AMovedSubscriptionKeepsItsListenerAndAReplacedOneEndsIt) {
    Receiver a{"a"}, b{"b"};
    CustomMessage::Subscription held;
    {
        CustomMessage::Subscription made = MessageManager::Subscribe(MessageName::GameStateChange, State(a));
        // The entry passes to held, so the end of made at the closing brace must not remove it.
        held = std::move(made);
    }
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    // The new subscription is made before the assignment ends the old one, so for a moment both
    // are in the table. Afterwards only b's is left, hence the count of 1.
    held = MessageManager::Subscribe(MessageName::GameStateChange, State(b));
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameRestart);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), 1u);
}

// The two handlers are equal, so comparing them can't tell the entries apart. When the
// subscription ends, just one of the two may go, and the broadcast reaches a once.
TEST_F(MessageManagerTest, ASubscriptionEndsOnlyItsOwnEntry) {
    Receiver a{"a"};
    MessageManager::AddListener(MessageName::GameStateChange, State(a));  // the same handler, added by hand
    {
        CustomMessage::Subscription same = MessageManager::Subscribe(MessageName::GameStateChange, State(a));
        EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), 2u);
    }
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_EQ(a.states.size(), 1u);
    // A table cleaned meanwhile: the old subscription ends nothing that came after.
    CustomMessage::Subscription stale = MessageManager::Subscribe(MessageName::RebornPlayer, Callback<>(&FreeReborn));
    // Drops the entry that stale stands for while stale itself lives on. The listener added next
    // is on the same message, and a late End() must leave it in place.
    MessageManager::Cleanup();
    MessageManager::AddListener(MessageName::RebornPlayer, Callback<>(&a, &Receiver::OnReborn));
    stale.End();
    MessageManager::Broadcast(MessageName::RebornPlayer);
    EXPECT_EQ(a.reborn, 1);
}

TEST_F(MessageManagerTest, FreeFunctionsListenToo) {
    MessageManager::AddListener(MessageName::RebornPlayer, Callback<>(&FreeReborn));
    MessageManager::Broadcast(MessageName::RebornPlayer);
    // A newly built handler finds the entry because both hold the same function address.
    MessageManager::RemoveListener(MessageName::RebornPlayer, Callback<>(&FreeReborn));
    MessageManager::Broadcast(MessageName::RebornPlayer);
    EXPECT_EQ(g_calls, std::vector<std::string>{"free"});
}

struct Thrower {
    void OnReborn() { throw std::runtime_error("listener failed"); }
};

// The exception passes out of Broadcast to the caller, and listeners behind the failing one are
// skipped. The order of adding matters here: were later added first, it would already have been
// called.
TEST_F(MessageManagerTest, ListenerFailureStopsTheBroadcast) {
    Thrower t;
    Receiver later{"later"};
    MessageManager::AddListener(MessageName::RebornPlayer, Callback<>(&t, &Thrower::OnReborn));
    MessageManager::AddListener(MessageName::RebornPlayer, Callback<>(&later, &Receiver::OnReborn));
    EXPECT_THROW(MessageManager::Broadcast(MessageName::RebornPlayer), std::runtime_error);
    EXPECT_EQ(later.reborn, 0);
}

// Global rather than a member because the tests read it after the component has been destroyed.
// Each test that uses it sets it to 0 first.
int g_componentCalls = 0;

class StateComponent : public engine::Component {
public:
    void OnState(GameState) { ++g_componentCalls; }
};

// The listener is never removed by hand, so the bus itself must notice that its component is gone
// and not call it.
TEST_F(MessageManagerTest, DestroyedComponentIsNoLongerCalled) {
    g_componentCalls = 0;
    auto* go = engine::GameObject::Create("listener");
    auto* c = go->AddComponent<StateComponent>();
    MessageManager::AddListener(MessageName::GameStateChange, Callback<GameState>(c, &StateComponent::OnState));
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_EQ(g_componentCalls, 1);
    engine::Object::Destroy(go);
    // The check comes after a full frame, so it says nothing about a broadcast between Destroy and
    // that frame.
    engine::World::Get().Frame(1 / 60.f);
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_EQ(g_componentCalls, 1);
}

class SubscribedComponent : public engine::Component {
public:
    // Runs within AddComponent: the test below broadcasts straight afterwards, without a frame,
    // and is heard.
    void Awake() override {
        _onState = MessageManager::Subscribe(MessageName::GameStateChange,
                                             Callback<GameState>(this, &SubscribedComponent::OnState));
    }
    void OnState(GameState) { ++g_componentCalls; }

private:
    // Ends its entry when the component is destroyed, so the class needs no removal code of its
    // own. Were the result of Subscribe not kept, the entry would end at once.
    CustomMessage::Subscription _onState;
};

// Goes further than the test with the hand-added listener: besides no more calls, the entry itself
// must be gone, which the count going from 1 to 0 shows.
TEST_F(MessageManagerTest, ASubscriptionEndsWithTheComponentThatHoldsIt) {
    g_componentCalls = 0;
    auto* go = engine::GameObject::Create("subscriber");
    go->AddComponent<SubscribedComponent>();
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_EQ(g_componentCalls, 1);
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), 1u);
    engine::Object::Destroy(go);
    engine::World::Get().Frame(1 / 60.f);
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), 0u) << "no entry left behind";
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::GameStart);
    EXPECT_EQ(g_componentCalls, 1);
}

// The checks hand back an error object instead of throwing, and an empty result means the handler
// fits. The texts name the listeners' type first and the offered type second, here
// Callback<GameScripts::GameState> and Callback<int, bool>.
TEST_F(MessageManagerTest, SignatureChecksGiveTheirTexts) {
    Receiver a{"a"};
    MessageManager::AddListener(MessageName::GameStateChange, State(a));
    auto adding = MessageManager::OnListenerAdding(MessageName::GameStateChange, Callback<int, bool>(&a, &Receiver::OnHealing));
    // Stops the test on an empty result, because the next line reads through it.
    ASSERT_TRUE(adding);
    EXPECT_STREQ(adding->what(),
                 "Attempting to add listener with inconsistent signature for event type GameStateChange. Current "
                 "listeners have type Callback<GameScripts::GameState> and listener being added has type "
                 "Callback<int, bool>");
    EXPECT_FALSE(MessageManager::OnListenerAdding(MessageName::GameStateChange, State(a)));
    auto removing = MessageManager::OnListenerRemoving(MessageName::GameStateChange, Callback<int, bool>(&a, &Receiver::OnHealing));
    ASSERT_TRUE(removing);
    EXPECT_STREQ(removing->what(),
                 "Attempting to remove listener with inconsistent signature for event type GameStateChange. Current "
                 "listeners have type Callback<GameScripts::GameState> and listener being removed has type "
                 "Callback<int, bool>");
    // The signature is right for this message, but nothing listens to it, so the null text is
    // given rather than the mismatch one.
    auto null = MessageManager::OnListenerRemoving(MessageName::RebornPlayer, Callback<>(&FreeReborn));
    ASSERT_TRUE(null);
    EXPECT_STREQ(null->what(),
                 "Attempting to remove listener with for event type \"RebornPlayer\" but current listener is null.");
}

// The end marker has no entry even after InitMessage has filled the table, so each check gives its
// own "unknown" text for it.
TEST_F(MessageManagerTest, ChecksOnUnknownNamesGiveTheirTexts) {
    MessageManager::InitMessage();
    const auto end = MessageName::DontUseEndOfListMessageName;
    EXPECT_STREQ(MessageManager::OnListenerAdding(end, Callback<>(&FreeReborn))->what(),
                 "OnListenerAdding Not found event type DontUseEndOfListMessageName");
    EXPECT_STREQ(MessageManager::OnListenerRemoving(end, Callback<>(&FreeReborn))->what(),
                 "Attempting to remove listener for type \"DontUseEndOfListMessageName\" but Messenger doesn't know "
                 "about this event type.");
    EXPECT_STREQ(MessageManager::OnBroadcast(end)->what(), "OnBroadcast Not found event type DontUseEndOfListMessageName");
    // A known name without listeners is no error for a broadcast.
    EXPECT_FALSE(MessageManager::OnBroadcast(MessageName::RebornPlayer));
    // This only builds the text and checks nothing: CollectItem has no listeners here.
    EXPECT_STREQ(MessageManager::CreateBroadcastSignatureException(MessageName::CollectItem).what(),
                 "Broadcasting message \"CollectItem\" but listeners have a different signature than the broadcaster.");
}

// The rows run from 0 to 6, and a message without listeners still gets one, with nothing after the
// tabs. GameSpeedChange is row 1, the only one showing a handler type.
TEST_F(MessageManagerTest, PrintEventTableWritesOneLinePerName) {
    Receiver a{"a"};
    MessageManager::AddListener(MessageName::GameSpeedChange, Callback<float, bool>(&a, &Receiver::OnSpeed));
    // Opened after the listener is added, so that the captured lines are the printout's own; the
    // comparison is exact, down to the closing "\n" entry.
    engine::LogCapture log;
    MessageManager::PrintEventTable();
    std::vector<std::string> expected{"\t\t\t=== MESSENGER PrintEventTable ===",
                                      "\t\t\t0\t\t",
                                      "\t\t\t1\t\tCallback<float, bool>",
                                      "\t\t\t2\t\t",
                                      "\t\t\t3\t\t",
                                      "\t\t\t4\t\t",
                                      "\t\t\t5\t\t",
                                      "\t\t\t6\t\t",
                                      "\n"};
    EXPECT_EQ(log.Lines(), expected);
}

}  // namespace
