#pragma once
#include "engine/core/Handle.h"
#include "game/audio/Event.h"
#include "game/player/EnemyDamageReceiver.h"

namespace GameScripts {

class BaseEnemy;

// The health of an enemy, a trap or a boss. Every accepted hit feeds the run's combo; the owner is told
// when health runs out. A dead or immune enemy refuses hits and nothing changes.
class EnemyHealth : public EnemyDamageReceiver {
public:
    static constexpr int kComboShownAbove = 4;  // shorter streaks get no number on the display

    EnemyHealth() { _wantsUpdate = false; }

    engine::Handle<BaseEnemy> baseEnemy;
    int health = 1;  // full health
    bool isImmuneDamage = false;
    // (current health, full health) after every accepted hit.
    game::Event<int, int> changeHealth;

    int currentHealth() const { return _currentHealth; }
    bool isDead() const { return _currentHealth <= 0; }

    bool TakenDamage(int dmg) override;
    // Alive, not immune, and not a trap (traps answer to what touches them only).
    bool CanBeStruck() const override;
    // Ends a life without a hit (a trap that breaks on the hero): no combo, no notification. False when
    // already dead.
    bool Kill();
    void ResetValue();

    void Awake() override;

private:
    static void CountCombo();

    int _currentHealth = 0;
};

}  // namespace GameScripts
