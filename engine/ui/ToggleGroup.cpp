/*
 * Holds toggles by handle and lets the one just switched on turn the others off.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also drops handles whose toggle is gone.
    std::erase_if(_toggles, [toggle](const Handle<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
    // A copy, because SetIsOn runs listeners, and one that registers or unregisters a toggle would
    // invalidate the iteration.
    auto toggles = _toggles;
    for (auto& t : toggles)
        if (t && t != toggle && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn(const Toggle* except) const {
    return std::any_of(_toggles.begin(), _toggles.end(), [except](const Handle<Toggle>& t) { return t && t != except && t->isOn(); });
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& t : _toggles)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

}  // namespace engine
