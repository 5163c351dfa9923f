#include "game/ui/menu/PanelSetting.h"

#include "game/audio/AudioController.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/services/Vibration.h"

namespace GameScripts {

void PanelSetting::Awake() {
    engine::Handle<PanelSetting> self(this);
    if (btBack) btBack->onClick.AddListener([self] {
        if (self && self->pnlTopMenu) self->pnlTopMenu->MoveToMainMenu();
    });
    for (auto* slider : {sldSound.get(), sldMusic.get()}) {
        if (!slider) continue;
        slider->SetValueWithoutNotify(slider == sldSound.get() ? PlayerPrefManager::GetSoundVolume()
                                                               : PlayerPrefManager::GetMusicVolume());
        slider->onPress.AddListener([self] {
            if (self) self->OnTouchSlider();
        });
        slider->onRelease.AddListener([self](float) {
            if (self) self->SaveValue();
        });
    }
    if (sldSound) sldSound->onValueChanged.AddListener([self](float v) {
        if (self) self->OnVolumeSoundChange(v);
    });
    if (sldMusic) sldMusic->onValueChanged.AddListener([self](float v) {
        if (self) self->OnVolumeMusicChange(v);
    });
    Vibration::isEnable = PlayerPrefManager::isVibrateEnable();
    if (tgVibration) {
        tgVibration->SetIsOnWithoutNotify(Vibration::isEnable);
        tgVibration->onValueChanged.AddListener([self](bool v) {
            if (self) self->OnTgVibrationChange(v);
        });
    }
}

void PanelSetting::OnVolumeSoundChange(float v) { game::AudioController::soundEfxVolume(v); }

void PanelSetting::OnVolumeMusicChange(float v) { game::AudioController::musicBGVolume(v); }

void PanelSetting::OnTgVibrationChange(bool v) {
    game::AudioController::SoundClickButton();
    Vibration::isEnable = v;
    PlayerPrefManager::isVibrateEnable(v);
}

void PanelSetting::SaveValue() {
    if (sldMusic) PlayerPrefManager::SetMusicVolume(sldMusic->value());
    if (sldSound) PlayerPrefManager::SetSoundVolume(sldSound->value());
}

void PanelSetting::OnTouchSlider() { game::AudioController::SoundClickButton(); }

}  // namespace GameScripts
