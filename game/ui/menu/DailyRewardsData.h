#pragma once
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "game/core/RewardType.h"

namespace GameScripts {

// The authored daily rewards (content/ui/daily_rewards.json): the login bonus's chest for each counted day,
// and the daily gift's delay and chest ranges. Each range is [min, max): the upper end is never drawn.
struct DailyRewardsData {
    static constexpr const char* kPath = "ui/daily_rewards.json";

    struct Chest {
        RewardType rewardType = RewardType::Coin;
        int minReward = 100, maxReward = 201;
    };
    struct Gift {
        int delayReceiveGift = 900;  // seconds between gifts
        int minGemChest1 = 1, maxGemChest1 = 11;
        int minGemChest2 = 5, maxGemChest2 = 16;
    };
    std::vector<Chest> loginChests;
    Gift gift;

    // Read once; a bad field is reported by file and field and keeps its default, a bad chest is left out.
    static const DailyRewardsData& Get();
    static DailyRewardsData Read(engine::ContentFile& file);
    static void Clear();
};

}  // namespace GameScripts
