/*
 * Tracks the presses on a control and eases its look. Pointer events change the press count, and
 * Update moves the stored look one step towards the one TargetLook derives from that count and the
 * interactable state.
 */
#include "engine/ui/Selectable.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

// Disabled comes before pressed, so a control disabled while held shows faded at normal height. A
// held press whose pointer has slid off shows the normal look.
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
    // OnEnable zeroes the count, so the release of an earlier press can arrive at zero; the guard
    // keeps it from going negative.
    if (_presses > 0) --_presses;
}

void Selectable::OnSubmit() {
    if (!IsInteractable()) return;
    auto* rt = GetComponent<RectTransform>();
    const Vec2 middle = rt ? Vec2{rt->rect().x + rt->rect().w / 2, rt->rect().y + rt->rect().h / 2} : Vec2{};
    OnPointerClick({-1, middle, middle, {}});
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
    // Each part crosses its whole span (normal to pressed or disabled) in fadeDuration.
    float step = Time::unscaledDeltaTime / fadeDuration;
    // With pressedShade 0.92 the span is 0.08; a 0.02 s frame at fadeDuration 0.1 gives step 0.2,
    // so the shade moves 0.016 and arrives in five frames. A zero span jumps to the goal.
    auto ease = [step](float current, float goal, float span) {
        span = std::fabs(span);
        return span > 0 ? Mathf::MoveTowards(current, goal, step * span) : goal;
    };
    _look.shade = ease(_look.shade, target.shade, 1 - pressedShade);
    _look.alpha = ease(_look.alpha, target.alpha, 1 - disabledAlpha);
    _look.offsetY = ease(_look.offsetY, target.offsetY, pressedOffset);
}

}  // namespace engine
