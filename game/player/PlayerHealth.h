#pragma once
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"
#include "game/player/BaseCharacterTakeDamage.h"

namespace GameScripts {

class PlayerController;
class PlayerStatusEffect;

// The hero's health: ignores damage while he is protected, breaks the combo on a hit, kills the hero at 0
// (outside the tutorial, where he cannot die), and refills on healing, restart and rebirth.
class PlayerHealth : public BaseCharacterTakeDamage {
public:
    PlayerHealth() { _wantsUpdate = false; }

    static constexpr int kHurtBloodBurst = 20;

    engine::Handle<PlayerController> playerController;
    engine::Handle<PlayerStatusEffect> playerStatus;
    engine::Handle<engine::ParticleSystem> ptcsHurtBlood;
    engine::Handle<engine::ParticleSystem> ptcsDeadBlood;

    bool isDeath() const { return _isDeath; }
    float currentHealth() const { return _currentHealth; }
    int originHealth() const { return _originHealth; }
    bool tutorialMode() const { return _tutorialMode; }

    void TakeDamage(float dmg) override;
    // Adds `h` up to full health, or refills with restoreAll. A dead hero is not revived by it.
    void Healing(int h, bool restoreAll);
    void ResetValue();
    void Reborn();
    void OnGameStateChange(GameState state);

    void Awake() override;
    void Start() override;

private:
    CustomMessage::Subscription _onHealingPlayer;
    CustomMessage::Subscription _onGameStateChange;
    bool IsShielded() const;
    void Die();
    void PlayHurt() const;
    static int StartHealth();

    int _originHealth = 0;
    float _currentHealth = 0;
    bool _tutorialMode = false;
    bool _isDeath = false;
};

}  // namespace GameScripts
