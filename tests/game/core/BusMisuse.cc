// Compiled by the bus's compile checks (tests/game/core/CMakeLists.txt), once for each BUS_CASE: case 0 is
// the right use and must compile; every other case is a misuse that must not.
#include "game/core/MessageManager.h"

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

struct Listener {
    void OnSpeed(float, bool) {}
    void OnHealing(int, bool) {}
    void OnReborn() {}
};

void Use(Listener& l) {
#if BUS_CASE == 0
    auto speed = MessageManager::Subscribe(MessageName::GameSpeedChange, Callback<float, bool>(&l, &Listener::OnSpeed));
    MessageManager::AddListener(MessageName::HealingPlayer, Callback<int, bool>(&l, &Listener::OnHealing));
    MessageManager::Broadcast(MessageName::GameSpeedChange, 1.5, true);
    MessageManager::Broadcast(MessageName::RebornPlayer);
#elif BUS_CASE == 1  // a listener of another message's arguments
    MessageManager::AddListener(MessageName::GameStateChange, Callback<int, bool>(&l, &Listener::OnHealing));
#elif BUS_CASE == 2  // a subscription of another message's arguments
    auto s = MessageManager::Subscribe(MessageName::GameSpeedChange, Callback<int, bool>(&l, &Listener::OnHealing));
#elif BUS_CASE == 3  // a broadcast with an argument missing
    MessageManager::Broadcast(MessageName::GameSpeedChange, 1.5f);
#elif BUS_CASE == 4  // a broadcast with an argument of no conversion to the declared type
    MessageManager::Broadcast(MessageName::GameStateChange, "GameStart");
#elif BUS_CASE == 5  // a broadcast with a number where a game state is declared
    MessageManager::Broadcast(MessageName::GameStateChange, 3);
#elif BUS_CASE == 6  // the end of the table is no message
    MessageManager::AddListener(MessageName::DontUseEndOfListMessageName, Callback<>(&l, &Listener::OnReborn));
#elif BUS_CASE == 7  // a message made outside the table
    constexpr CustomMessage::Message<CustomMessage::MessageId::HealingPlayer, float> fake{};
    MessageManager::Broadcast(fake, 1.f);
#endif
    (void)l;
}
