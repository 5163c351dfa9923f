/*
 * Turns contact with the Player layer into damage and, for a trap that breaks on touch, into its
 * own death. Death and reset extend the enemy base by hiding and showing the sprite, so the two
 * must stay paired for a reused trap to be visible.
 */
#include "game/enemies/Trap.h"

#include "engine/physics/Collider2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/BaseCharacterTakeDamage.h"
#include "game/progress/QuestManager.h"
#include "game/run/GameController.h"

namespace GameScripts {

void Trap::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& target = *other.gameObject();
    // A destroyed trap is gone: it neither hurts nor breaks a second time.
    if (target.layer != game::Layer::Player || (health && health->isDead())) return;
    if (auto* character = target.GetComponent<BaseCharacterTakeDamage>()) character->TakeDamage(static_cast<float>(damage));
    if (!despawnOnTrigger) return;
    // Without a health component there is nothing to kill, so the death handling is called
    // directly.
    if (health) health->Kill();
    else OnDeath();
}

void Trap::OnDeath() {
    NormalEnemy::OnDeath();
    ShowSprite(false);
}

void Trap::ResetValue() {
    NormalEnemy::ResetValue();
    ShowSprite(true);
}

void Trap::KillUnitCount() {
    // The run's tally needs a live controller; the quest count is raised either way.
    if (GameController* run = GameController::instance.get()) ++run->trapKillCount;
    QuestManager::modifyPropertyValue(TrackingPropertyName::DestroyTrapCount, ModifyType::ADD, 1);
}

void Trap::ShowSprite(bool on) const {
    if (engine::GameObject* sprite = m_Sprite.get()) sprite->SetActive(on);
}

}  // namespace GameScripts
