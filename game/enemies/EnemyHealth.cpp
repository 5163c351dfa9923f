/*
 * Keeps an enemy's hit points and tells baseEnemy when they run out. TakenDamage respects
 * immunity, counts the combo and informs listeners, while Kill does none of these and goes
 * straight to the death.
 */
#include "game/enemies/EnemyHealth.h"

#include "game/enemies/BaseEnemy.h"
#include "game/enemies/Trap.h"
#include "game/run/GameController.h"
#include "game/ui/ingame/GamePlayUIController.h"

namespace GameScripts {

void EnemyHealth::Awake() {
    // A pooled enemy's first enable does not reset it, so it must be born at full health.
    _currentHealth = health;
}

void EnemyHealth::ResetValue() {
    _currentHealth = health;
    isImmuneDamage = false;
}

bool EnemyHealth::CanBeStruck() const {
    return !isDead() && !isImmuneDamage && !GetComponent<Trap>();
}

bool EnemyHealth::TakenDamage(int dmg) {
    // This guard keeps OnDeath to one call per life, until ResetValue refills the health.
    if (_currentHealth <= 0 || isImmuneDamage) return false;
    CountCombo();
    // The result is not held at 0: a hit of 5 on 2 health leaves -3, and listeners receive that
    // number.
    _currentHealth -= dmg;
    if (!changeHealth.empty()) changeHealth.Invoke(_currentHealth, health);
    if (_currentHealth <= 0 && baseEnemy) baseEnemy->OnDeath();
    return true;
}

bool EnemyHealth::Kill() {
    if (_currentHealth <= 0) return false;
    _currentHealth = 0;
    if (baseEnemy) baseEnemy->OnDeath();
    return true;
}

void EnemyHealth::CountCombo() {
    GameController* run = GameController::instance.get();
    if (!run) return;
    run->combo(run->combo() + 1);
    // Low combos are counted but not yet shown.
    if (run->combo() <= kComboShownAbove) return;
    GamePlayUIController* ui = GamePlayUIController::instance.get();
    if (PanelGamePlay* panel = ui ? ui->pnlGamePlay.get() : nullptr) panel->SetCombo(run->combo());
}

}  // namespace GameScripts
