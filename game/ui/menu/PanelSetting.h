#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/menu/PanelTopMenu.h"

namespace GameScripts {

// The settings page: sound and music volumes (applied while the slider moves, stored when it is let go) and
// vibration (applied and stored at once).
class PanelSetting : public engine::Component {
public:
    engine::Handle<PanelTopMenu> pnlTopMenu;
    engine::Handle<engine::Button> btBack;
    engine::Handle<engine::Slider> sldSound, sldMusic;
    engine::Handle<engine::Toggle> tgVibration;

    void OnVolumeSoundChange(float v);
    void OnVolumeMusicChange(float v);
    void OnTgVibrationChange(bool v);
    // Stores both sliders' values as the volumes.
    void SaveValue();
    void OnTouchSlider();

    PanelSetting() { _wantsUpdate = false; }
    void Awake() override;
};

}  // namespace GameScripts
