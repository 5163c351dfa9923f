#pragma once
#include <array>
#include <string>

#include "game/core/PlayerName.h"

namespace GameScripts {

// Game-wide constants, fixed at build time.
struct GameConstant {
    static constexpr int maxRebornNumber = 100;
    static constexpr int maxRebornByCoin = 1;
    static constexpr int maxRebornByAds = 1;
    static constexpr int coinPerGem = 20;
    // Authored lengths of the level tables are in world units; divided by this they give seconds.
    static constexpr float gameSpeedForCalWaveTime = 7.f;
    static constexpr float startGameSpeed = 5.f;
    static constexpr int originChar0Health = 5;
    static constexpr int originChar1Health = 9;
    static constexpr int originChar2Health = 11;
    static constexpr int originChar3Health = 13;
    static constexpr int originChar4Health = 15;
    static constexpr int maxHealth = 30;
    static constexpr int scorePerUnitKill = 10;
    static constexpr int scorePerCombo = 10;
    static constexpr int scorePerMetterRun = 1;
    static constexpr int scorePerTrapDestroy = 10;
    static constexpr int scorePerBossKill = 100;
    static constexpr int soulBoxHealthRestore = 2;
    static constexpr float magnetEffectDuration = 15.f;
    static constexpr float protectByItemDuration = 8.f;
    static constexpr std::array<int, 10> rebornCoin = {500, 2000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000};
    static constexpr std::array<int, 10> rebornSoul = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    // An authored length or distance of the level tables in seconds, whatever the actual speed.
    static constexpr float LengthToSeconds(float length) { return length / gameSpeedForCalWaveTime; }
    // Starting health of a hero before upgrades; 0 for a value outside the enumeration.
    static constexpr int OriginHealth(PlayerName hero) {
        constexpr std::array<int, kPlayerNameCount> health = {originChar0Health, originChar1Health,
                                                              originChar2Health, originChar3Health,
                                                              originChar4Health};
        auto i = static_cast<size_t>(hero);
        return i < health.size() ? health[i] : 0;
    }
    // Price of the next rebirth, by the number of rebirths of that kind so far (clamped to the table).
    static int RebornCoinPrice(int rebornByCoin);
    static int RebornSoulPrice(int rebornBySoul);
    // Coin price of the next health upgrade.
    static int GetCurrentPriceUpgradeHealth(int currentHealth);
    // Seconds as "mm:ss" (minutes at least two digits); a negative timer reads as 0.
    static std::string ConvertTime(float timer);
};

}  // namespace GameScripts
