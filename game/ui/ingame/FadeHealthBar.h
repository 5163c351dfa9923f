#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace GameScripts {

// The hero's health bar: a front fill and a trailing fill behind it. Damage drops the front at once and
// lets the trail slide down after it; healing lifts the trail at once and slides the front up to it.
class FadeHealthBar : public engine::Component {
public:
    static constexpr float kSlideTime = 1.f;

    FadeHealthBar() { _wantsUpdate = false; }

    engine::Handle<engine::Image> imgHealthBar;      // front fill
    engine::Handle<engine::Image> imgFadeHealthBar;  // trailing fill
    // Shown while health is at or below `lowHealthShare` of full (the colour-blind-safe mode's mark; none
    // without it).
    engine::Handle<engine::GameObject> lowHealthMark;
    float lowHealthShare = 0.3f;
    engine::Tween tween;

    float originHealth() const { return _floatOriginHealth; }
    float currentFillValue() const { return _currentFillValue; }

    void SetPlayerHealth(float newHealth);
    // Full health from the playing hero's stored health level; both fills full.
    void ResetValue();

    void Start() override { ResetValue(); }
    void OnDestroy() override { tween.Kill(); }

private:
    void Show();
    void Slide(float& value, float to);

    float _floatOriginHealth = 1;
    float _fadeHealthBarFillValue = 1;
    float _healthBarFillValue = 1;
    float _currentFillValue = 1;
    float _newFillValue = 1;
};

}  // namespace GameScripts
