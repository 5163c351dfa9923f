/*
 * Tracks the hero's temporary effects by two rules. Magnet and item shield each hold a time left
 * that Update runs down, with a game object switched on and off alongside; skill protection is a
 * plain counter raised by ApplyEffect and lowered by RemoveEffect. Restart and death clear them
 * all at once.
 */
#include "game/player/PlayerStatusEffect.h"

#include "engine/core/Time.h"
#include "game/core/MessageManager.h"
#include "game/run/GameConstant.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void PlayerStatusEffect::Awake() {
    ResetValue();
    _onGameStateChange = MessageManager::Subscribe(MessageName::GameStateChange,
                                                   Callback<GameState>(this, &PlayerStatusEffect::OnGameStateChange));
}

void PlayerStatusEffect::OnGameStateChange(GameState state) {
    if (state == GameState::GameRestart || state == GameState::PlayerDie) ResetValue();
}

void PlayerStatusEffect::ApplyEffect(PlayerEffectType effect) {
    switch (effect) {
        case PlayerEffectType::Magnet:
            _currentMagnetEffectDuration = GameConstant::magnetEffectDuration;
            Show(gojMagetTrigger, true);
            break;
        // A count lets skills overlap: two running make 2, and when one ends the remaining 1 still
        // protects.
        case PlayerEffectType::ProtectBySkill: ++_isProtectedBySkillCount; break;
        case PlayerEffectType::ProtectByItem:
            _currentProtectByItemDuration = GameConstant::protectByItemDuration;
            Show(gojItemProtectEfx, true);
            break;
    }
}

void PlayerStatusEffect::RemoveEffect(PlayerEffectType effect) {
    // A skill may end after a reset has zeroed the count. Going to -1 would cancel out the next
    // skill's protection.
    if (effect == PlayerEffectType::ProtectBySkill && _isProtectedBySkillCount > 0) --_isProtectedBySkillCount;
}

void PlayerStatusEffect::ResetValue() {
    _currentMagnetEffectDuration = 0;
    _currentProtectByItemDuration = 0;
    _isProtectedBySkillCount = 0;
    Show(gojMagetTrigger, false);
    Show(gojItemProtectEfx, false);
}

void PlayerStatusEffect::Update() {
    CountDown(_currentMagnetEffectDuration, gojMagetTrigger);
    CountDown(_currentProtectByItemDuration, gojItemProtectEfx);
}

void PlayerStatusEffect::CountDown(float& timeLeft, const engine::Handle<engine::GameObject>& shownWhileRunning) {
    // An effect that is already over stops here, so its object is hidden once, in the frame where
    // the time runs out.
    if (timeLeft <= 0) return;
    timeLeft -= engine::Time::deltaTime;
    if (timeLeft <= 0) Show(shownWhileRunning, false);
}

void PlayerStatusEffect::Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace GameScripts
