#pragma once
#include <string>

#include "game/core/RewardType.h"

namespace GameScripts {

// Pays a reward into the stored balance it names, reading that balance at the moment of paying (never a
// copy read earlier), and tells the balance displays.
class RewardPayout {
public:
    RewardPayout() = delete;
    static void Pay(RewardType type, int amount);
    // "+120 coins", "+3 gems", "+2 souls".
    static std::string Text(RewardType type, int amount);
};

}  // namespace GameScripts
