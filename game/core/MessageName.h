#pragma once
#include <string>

namespace CustomMessage {

// Names of the messages on the bus; the last member only sizes the table and is never sent.
enum class MessageName : int {
    GameStateChange = 0,      // GameScripts::GameState
    GameSpeedChange = 1,      // float factor, bool baseSpeed
    SpawnEnemy = 2,           // GameObject* receiver, PoolKey enemy type, int most enemies
    CollectItem = 3,          // CollectiblesItemType
    HealingPlayer = 4,        // int amount, bool restore all
    PoolObjectDespawn = 5,    // PoolKey, GameObject* despawned object
    RebornPlayer = 6,         // no argument
    DontUseEndOfListMessageName = 7,
};

inline constexpr int kMessageNameCount = static_cast<int>(MessageName::DontUseEndOfListMessageName);

// The enumerator's name ("GameStateChange"); unknown values as their number.
std::string ToString(MessageName name);

}  // namespace CustomMessage
