/*
 * Moves two fills towards a new health share, one at once and the other over a one-second slide. A
 * single tween serves both fills, so each change stops the running slide before choosing which
 * fill jumps.
 */
#include "game/ui/ingame/FadeHealthBar.h"

#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameManager.h"

namespace GameScripts {

void FadeHealthBar::SetPlayerHealth(float newHealth) {
    tween.Kill();
    _newFillValue = _floatOriginHealth > 0 ? engine::Mathf::Clamp01(newHealth / _floatOriginHealth) : 0.f;
    // From full, 60 of 100 sets the front to 0.6 and slides the trail from 1; a heal to 80 then
    // lifts the trail to 0.8.
    if (_newFillValue < _currentFillValue) {
        _healthBarFillValue = _newFillValue;
        Slide(_fadeHealthBarFillValue, _newFillValue);
    } else {
        _fadeHealthBarFillValue = _newFillValue;
        Slide(_healthBarFillValue, _newFillValue);
    }
    _currentFillValue = _newFillValue;
    Show();
}

void FadeHealthBar::Slide(float& value, float to) {
    // The tween writes through this reference, so pass a member, never a local.
    tween = engine::Tween::To([&value] { return value; },
                              [this, &value](float v) {
                                  value = v;
                                  Show();
                              },
                              to, kSlideTime)
                .SetTarget(this);
}

void FadeHealthBar::ResetValue() {
    tween.Kill();
    _floatOriginHealth =
        static_cast<float>(PlayerPrefManager::GetCurrentHealth(GameManager::CurrentPlayingCharacter()));
    _fadeHealthBarFillValue = _healthBarFillValue = _currentFillValue = _newFillValue = 1;
    Show();
}

void FadeHealthBar::Show() {
    if (imgHealthBar) imgHealthBar->fillAmount = _healthBarFillValue;
    if (imgFadeHealthBar) imgFadeHealthBar->fillAmount = _fadeHealthBarFillValue;
    if (lowHealthMark) lowHealthMark->SetActive(_currentFillValue <= lowHealthShare);
}

}  // namespace GameScripts
