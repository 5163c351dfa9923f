#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

Selectable::Look Selectable::TargetLook() const {
    if (!IsInteractable()) return {1, disabledAlpha, 0};
    if (_presses > 0 && _inside) return {pressedShade, 1, pressedOffset};
    return {};
}

void Selectable::OnPointerDown(const PointerEvent&) {
    ++_presses;
    _inside = true;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    if (_presses > 0) --_presses;
}

void Selectable::OnEnable() {
    _presses = 0;
    _lookReady = false;  // shows its state at once rather than fading in from a stale one
}

void Selectable::Update() {
    Look target = TargetLook();
    if (!_lookReady || fadeDuration <= 0) {
        _look = target;
        _lookReady = true;
        return;
    }
    float step = Time::unscaledDeltaTime / fadeDuration;
    _look.shade = Mathf::MoveTowards(_look.shade, target.shade, step * (1 - pressedShade + 1e-3f));
    _look.alpha = Mathf::MoveTowards(_look.alpha, target.alpha, step * (1 - disabledAlpha + 1e-3f));
    _look.offsetY = Mathf::MoveTowards(_look.offsetY, target.offsetY, step * (pressedOffset + 1e-3f));
}

}  // namespace engine
