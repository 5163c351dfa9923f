/*
 * Keeps the hero's hit points and turns the fatal hit into a death. Damage passes the shield and
 * death checks, then shakes the camera and resets the combo, and ends in a hurt sound, a tutorial
 * refill or Die. Restart and rebirth messages both go back through ResetValue, which reads the
 * starting health afresh.
 */
#include "game/player/PlayerHealth.h"

#include <algorithm>

#include "game/core/MessageManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatusEffect.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void PlayerHealth::Awake() {
    // Read once here, so finishing the tutorial later does not change this instance.
    _tutorialMode = GameManager::CurrentTutorialStep() != TutorialStep::Completed;
    _onHealingPlayer = MessageManager::Subscribe(MessageName::HealingPlayer,
                                                 Callback<int, bool>(this, &PlayerHealth::Healing));
    _onGameStateChange = MessageManager::Subscribe(MessageName::GameStateChange,
                                                   Callback<GameState>(this, &PlayerHealth::OnGameStateChange));
}

void PlayerHealth::Start() {
    ResetValue();
}

int PlayerHealth::StartHealth() {
    if (GameManager::instance) return GameManager::instance->playerStartHealth();
    return PlayerPrefManager::GetCurrentHealth(GameManager::CurrentPlayingCharacter());
}

void PlayerHealth::ResetValue() {
    _originHealth = StartHealth();
    _currentHealth = static_cast<float>(_originHealth);
    _isDeath = false;
    if (ptcsHurtBlood) ptcsHurtBlood->Stop();
    if (ptcsDeadBlood) ptcsDeadBlood->Stop();
}

void PlayerHealth::Reborn() {
    ResetValue();
}

void PlayerHealth::OnGameStateChange(GameState state) {
    if (state == GameState::GameRestart) ResetValue();
    else if (state == GameState::PlayerReborn) Reborn();
}

bool PlayerHealth::IsShielded() const {
    return playerStatus && playerStatus->isProtected();
}

void PlayerHealth::TakeDamage(float dmg) {
    // Tested before any side effect, so a blocked hit costs no combo and draws no blood.
    if (IsShielded() || _isDeath) return;
    if (CameraController::instance) CameraController::instance->ShakeOnHit();
    if (GameController::instance) GameController::instance->combo(0);
    _currentHealth -= dmg;
    if (ptcsHurtBlood) {
        if (ptcsHurtBlood->isPlaying()) ptcsHurtBlood->Emit(kHurtBloodBurst);
        else ptcsHurtBlood->Play();
    }
    // From 30 health a hit of 40 leaves -10: in the tutorial that becomes full health again,
    // otherwise the hero dies. Exactly 0 counts as fatal too.
    if (_currentHealth > 0) {
        PlayHurt();
    } else if (_tutorialMode) {
        _currentHealth = static_cast<float>(_originHealth);
        PlayHurt();
    } else {
        Die();
    }
}

void PlayerHealth::Die() {
    // Set before the broadcast so that damage dealt by a listener cannot start a second death.
    _isDeath = true;
    if (ptcsDeadBlood) ptcsDeadBlood->Play();
    if (playerController) playerController->Death();
    MessageManager::Broadcast(MessageName::GameStateChange, GameState::PlayerDie);
    if (playerController && playerController->playerSound) playerController->playerSound->PlayerDie();
}

void PlayerHealth::PlayHurt() const {
    if (playerController && playerController->playerSound) playerController->playerSound->PlayerHurt();
}

void PlayerHealth::Healing(int h, bool restoreAll) {
    const float full = static_cast<float>(_originHealth);
    // With 90 of 100 left, healing 20 stops at 100.
    _currentHealth = restoreAll ? full : std::min(_currentHealth + static_cast<float>(h), full);
}

}  // namespace GameScripts
