#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/progress/TouchButtonSize.h"
#include "game/ui/menu/PanelTopMenu.h"

namespace GameScripts {

// The settings page: sound and music volumes (applied while the slider moves, stored when it is let go),
// vibration, and the comfort and access choices (screen shake, flashes, colour-blind marks, the size of the
// in-run buttons and the hand they sit under), each stored at once and used from the next run on.
class PanelSetting : public engine::Component {
public:
    engine::Handle<PanelTopMenu> pnlTopMenu;
    engine::Handle<engine::Button> btBack;
    engine::Handle<engine::Slider> sldSound, sldMusic;
    engine::Handle<engine::Toggle> tgVibration;
    engine::Handle<engine::Toggle> tgScreenShake, tgFlash, tgColourBlind, tgLeftHanded;
    // One per TouchButtonSize, in a group: exactly one is on.
    std::array<engine::Handle<engine::Toggle>, kTouchButtonSizeCount> tgButtonSize;

    void OnVolumeSoundChange(float v);
    void OnVolumeMusicChange(float v);
    void OnTgVibrationChange(bool v);
    void OnButtonSizeChange(TouchButtonSize size);
    // Stores both sliders' values as the volumes.
    void SaveValue();
    void OnTouchSlider();

    PanelSetting() { _wantsUpdate = false; }
    void Awake() override;

private:
    void WireSwitches();
    void WireButtonSizes();
};

}  // namespace GameScripts
