#pragma once
#include <array>
#include <string>

namespace engine {
class ContentFile;
}

namespace GameScripts {

// One chest grade of the game over: the chance that it pays gems, and the draw ranges (upper bound excluded)
// that are multiplied by the steps.
struct ChestRewardConfig {
    float gemRatio = 0;
    int minCoin = 0, maxCoin = 1, minGem = 0, maxGem = 1;
};

// What an opened chest pays.
struct ChestReward {
    bool isGem = false;
    int amount = 0;
};

// The chest tables (content/rewards/chests.json): one row per grade, one, two and three stars.
struct ChestTable {
    static constexpr int kGrades = 3;

    int coinStep = 100, gemStep = 5;
    std::array<ChestRewardConfig, kGrades> chestRewardConfig{
        {{0.1f, 2, 5, 2, 5}, {0.3f, 2, 8, 2, 7}, {0.5f, 2, 11, 2, 9}}};

    // A random reward of `grade` (clamped to the rows).
    ChestReward Draw(int grade) const;

    static const ChestTable& Current();
    // Reads `path` over the defaults; a bad row is logged with file and field and keeps its default.
    static ChestTable Load(const std::string& path = "rewards/chests.json");
    static void Reset();
    void Read(engine::ContentFile& file);
};

}  // namespace GameScripts
