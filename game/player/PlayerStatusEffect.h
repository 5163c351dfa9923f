#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/GameState.h"
#include "game/core/Subscription.h"
#include "game/player/PlayerEffectType.h"

namespace GameScripts {

// The hero's timed effects: the magnet, the item shield, and protection while invincible skills run.
// Cleared on restart and on death; a rebirth does not bring them back.
class PlayerStatusEffect : public engine::Component {
public:
    // The magnet trigger (a child on the Magnet layer), shown only while the magnet runs.
    engine::Handle<engine::GameObject> gojMagetTrigger;
    // The shield visual, shown only while the item shield runs.
    engine::Handle<engine::GameObject> gojItemProtectEfx;

    bool isProtected() const { return _currentProtectByItemDuration > 0 || _isProtectedBySkillCount > 0; }
    float magnetTimeLeft() const { return _currentMagnetEffectDuration; }
    float shieldTimeLeft() const { return _currentProtectByItemDuration; }
    int skillProtectionCount() const { return _isProtectedBySkillCount; }

    // A new magnet or shield restarts its time; skill protections are counted.
    void ApplyEffect(PlayerEffectType effect);
    // Ends one skill protection; the timed effects end by time only.
    void RemoveEffect(PlayerEffectType effect);
    void ResetValue();

    void Awake() override;
    void Update() override;

private:
    CustomMessage::Subscription _onGameStateChange;
    void OnGameStateChange(GameState state);
    static void Show(const engine::Handle<engine::GameObject>& object, bool shown);
    static void CountDown(float& timeLeft, const engine::Handle<engine::GameObject>& shownWhileRunning);

    int _isProtectedBySkillCount = 0;
    float _currentMagnetEffectDuration = 0;
    float _currentProtectByItemDuration = 0;
};

}  // namespace GameScripts
