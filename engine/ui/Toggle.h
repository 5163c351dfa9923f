#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch (check box, tab). A click flips it; `graphic` (the check mark) shows while it is on.
class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;
    Handle<Graphic> graphic;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const;

    void OnPointerClick(const PointerEvent&) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    Handle<ToggleGroup> _group;
};

}  // namespace engine
