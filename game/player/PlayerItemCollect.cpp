/*
 * Turns a collected item type into its effect on the hero. CollectItem plays the shared particles
 * and branches by type: coins go to the run's counter, health to PlayerHealth, and magnet and
 * shield to PlayerStatusEffect, which times them. Quest progress is reported here and does not
 * depend on those targets being assigned.
 */
#include "game/player/PlayerItemCollect.h"

#include "game/core/MessageManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStatusEffect.h"
#include "game/progress/QuestManager.h"
#include "game/run/GameConstant.h"
#include "game/run/GameController.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

namespace {
// Counts pick-ups, not amounts: each call adds 1 to the property.
void Report(TrackingPropertyName property) {
    QuestManager::modifyPropertyValue(property, ModifyType::ADD, 1);
}
}  // namespace

void PlayerItemCollect::Awake() {
    _onCollectItem = MessageManager::Subscribe(MessageName::CollectItem,
                                               Callback<CollectiblesItemType>(this, &PlayerItemCollect::CollectItem));
}

void PlayerItemCollect::CollectItem(CollectiblesItemType type) {
    if (ptcCollect) ptcCollect->Play();
    switch (type) {
        case CollectiblesItemType::CoinItem: CollectCoin(); break;
        case CollectiblesItemType::HealthItem: CollectHealth(); break;
        case CollectiblesItemType::MagnetItem:
            CollectEffect(PlayerEffectType::Magnet);
            Report(TrackingPropertyName::CollectItemMagnetCount);
            break;
        case CollectiblesItemType::ShieldItem:
            CollectEffect(PlayerEffectType::ProtectByItem);
            Report(TrackingPropertyName::CollectItemShieldCount);
            break;
        // Gets the particles only; this method adds no sound, coin or quest report for it.
        case CollectiblesItemType::BigCoinItem: break;
    }
}

void PlayerItemCollect::CollectCoin() {
    if (playerSound) playerSound->CoinCollect();
    // The coin total lives on the run controller; without one the coin still sounds and counts for
    // quests.
    if (GameController::instance) GameController::instance->coinCount += 1;
    Report(TrackingPropertyName::CollectCoinCount);
}

void PlayerItemCollect::CollectHealth() {
    PlayItemSound();
    // Passing false adds a fixed amount, capped by Healing at full health, instead of refilling.
    if (playerHealth) playerHealth->Healing(GameConstant::soulBoxHealthRestore, false);
    // Health reaches the hero from broken soul boxes and the display's health bonus; both count as a box.
    Report(TrackingPropertyName::BreakSoulBoxCount);
}

void PlayerItemCollect::CollectEffect(PlayerEffectType effect) {
    PlayItemSound();
    if (playerStatusEffect) playerStatusEffect->ApplyEffect(effect);
}

void PlayerItemCollect::PlayItemSound() const {
    if (playerSound) playerSound->ItemCollect();
}

}  // namespace GameScripts
