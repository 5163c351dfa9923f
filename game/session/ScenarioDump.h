#pragma once
#include <nlohmann/json.hpp>

namespace game {

// What a run looks like from outside: the run controller's counters and score, the level flow, the hero,
// his status effects, the panels showing, the balances (coins, gems, souls) and every stored key. Absent parts
// are left out.
struct ScenarioDump {
    static nlohmann::json Build();
    static nlohmann::json StoredKeys();
};

}  // namespace game
