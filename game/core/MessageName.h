#pragma once
#include <string>

#include "game/core/CollectiblesItemType.h"
#include "game/core/GameState.h"
#include "game/core/PoolKey.h"

namespace engine {
class GameObject;
}

namespace CustomMessage {

// The place of each message in the bus's table; the last member only sizes the table and is never sent.
enum class MessageId : int {
    GameStateChange = 0,
    GameSpeedChange = 1,
    SpawnEnemy = 2,
    CollectItem = 3,
    HealingPlayer = 4,
    PoolObjectDespawn = 5,
    RebornPlayer = 6,
    DontUseEndOfListMessageName = 7,
};

inline constexpr int kMessageNameCount = static_cast<int>(MessageId::DontUseEndOfListMessageName);

struct MessageName;

// One message of the table: its place and the arguments it carries. A broadcast takes exactly these
// arguments (converted as in a function call) and a listener is a Callback of exactly these types, so a
// message sent or heard with other arguments does not compile. Only MessageName makes them.
template <MessageId Id, typename... Args>
class Message {
public:
    static constexpr MessageId id = Id;
    constexpr operator MessageId() const { return Id; }

private:
    constexpr Message() = default;
    friend struct MessageName;
};

// The messages on the bus, under the table's names.
struct MessageName {
    static constexpr Message<MessageId::GameStateChange, GameScripts::GameState> GameStateChange{};
    // factor, baseSpeed
    static constexpr Message<MessageId::GameSpeedChange, float, bool> GameSpeedChange{};
    // receiver, enemy type, most enemies that may be spawned
    static constexpr Message<MessageId::SpawnEnemy, engine::GameObject*, CustomPool::PoolKey, int> SpawnEnemy{};
    static constexpr Message<MessageId::CollectItem, GameScripts::CollectiblesItemType> CollectItem{};
    // amount, restore all
    static constexpr Message<MessageId::HealingPlayer, int, bool> HealingPlayer{};
    // pool key, the despawned object
    static constexpr Message<MessageId::PoolObjectDespawn, CustomPool::PoolKey, engine::GameObject*>
        PoolObjectDespawn{};
    static constexpr Message<MessageId::RebornPlayer> RebornPlayer{};
    // The end of the table: a place, never a message.
    static constexpr MessageId DontUseEndOfListMessageName = MessageId::DontUseEndOfListMessageName;
};

// The name of a place in the table ("GameStateChange"); unknown values as their number.
std::string ToString(MessageId id);

}  // namespace CustomMessage
