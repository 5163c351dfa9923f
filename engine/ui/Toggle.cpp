/*
 * Holds an on/off state and keeps it in step with its group and its graphic. Clicks and setters
 * all pass through Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = _group.get()) old->Unregister(this);
    _group = group;
    if (!group) return;
    group->Register(this);
    if (_isOn) group->NotifyToggleOn(this);
}

ToggleGroup* Toggle::group() const { return _group.get(); }

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (auto* g = _group.get()) g->Unregister(this);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return UpdateGraphic();
    ToggleGroup* g = _group.get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && !g->allowSwitchOff && !g->AnyTogglesOn(this)) return;
    // Stored before the group is told: each toggle it switches off asks whether another is on, and
    // without this one it would refuse to go off.
    _isOn = on;
    UpdateGraphic();
    if (on && g) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::UpdateGraphic() {
    if (auto* g = graphic.get()) g->SetEnabled(_isOn);
}

}  // namespace engine
