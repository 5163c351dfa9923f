/*
 * Adds a reward to the stored balance of its type and words it for display. Coins and gems are
 * stored first and then announced with the new total, so a listener that reads the store finds the
 * same number.
 */
#include "game/ui/menu/RewardPayout.h"

#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameManager.h"

namespace GameScripts {

void RewardPayout::Pay(RewardType type, int amount) {
    switch (type) {
        case RewardType::Coin: {
            const int coin = PlayerPrefManager::GetCoin() + amount;
            PlayerPrefManager::SetCoin(coin);
            GameManager::onCoinChange.Invoke(coin);
            break;
        }
        case RewardType::Gem: {
            const int gem = PlayerPrefManager::GetGem() + amount;
            PlayerPrefManager::SetGem(gem);
            GameManager::onGemChange.Invoke(gem);
            break;
        }
        // numberSoul reads without an argument and writes with one; no event is raised here.
        case RewardType::Soul: PlayerPrefManager::numberSoul(PlayerPrefManager::numberSoul() + amount); break;
    }
}

std::string RewardPayout::Text(RewardType type, int amount) {
    const char* key = type == RewardType::Coin  ? "reward.coins"
                      : type == RewardType::Gem ? "reward.gems"
                                                : "reward.souls";
    return Texts::Format(key, amount);
}

}  // namespace GameScripts
