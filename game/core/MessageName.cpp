/*
 * Turns a message id into its name through an array indexed by the id's value, so the names must
 * keep the enum's order.
 */
#include "game/core/MessageName.h"

#include <array>

namespace CustomMessage {

std::string ToString(MessageId id) {
    static constexpr std::array<const char*, kMessageNameCount + 1> kNames{
        "GameStateChange", "GameSpeedChange", "SpawnEnemy",      "CollectItem",
        "HealingPlayer",   "PoolObjectDespawn", "RebornPlayer", "DontUseEndOfListMessageName"};
    auto i = static_cast<int>(id);
    // The array includes the end marker, so 7 still gives a name while 8 gives "8".
    if (i < 0 || i >= static_cast<int>(kNames.size())) return std::to_string(i);
    return kNames[i];
}

}  // namespace CustomMessage
