/*
 * Fills the settings controls from the stored preferences and carries the player's changes back to
 * them. Awake does the wiring: a control first takes its stored value without raising an event,
 * then gets its listener, so opening the page neither clicks nor writes. Volumes take two steps,
 * through AudioController and then SaveValue, while a toggle's handler writes straight to
 * PlayerPrefManager. A control the layout leaves out is skipped.
 */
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
    // Both sliders share the press and release handlers; only their value handlers differ and are
    // attached after the loop.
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
    // The running flag is loaded even when the page has no vibration toggle.
    Vibration::isEnable = PlayerPrefManager::isVibrateEnable();
    if (tgVibration) {
        tgVibration->SetIsOnWithoutNotify(Vibration::isEnable);
        tgVibration->onValueChanged.AddListener([self](bool v) {
            if (self) self->OnTgVibrationChange(v);
        });
    }
    WireSwitches();
    WireButtonSizes();
}

namespace {

// A comfort switch: its toggle on the page and the stored setting behind it.
struct Switch {
    // A pointer to member, so one static table serves whichever panel instance runs WireSwitches.
    engine::Handle<engine::Toggle> PanelSetting::*toggle;
    bool (*read)();
    void (*write)(bool);
};

// Each setting is named twice because its getter and setter are overloads of one name; the field's
// type, read or write, picks the one meant.
const Switch kSwitches[] = {
    {&PanelSetting::tgScreenShake, &PlayerPrefManager::isScreenShakeEnable,
     &PlayerPrefManager::isScreenShakeEnable},
    {&PanelSetting::tgFlash, &PlayerPrefManager::isFlashEnable, &PlayerPrefManager::isFlashEnable},
    {&PanelSetting::tgColourBlind, &PlayerPrefManager::isColourBlindMode,
     &PlayerPrefManager::isColourBlindMode},
    {&PanelSetting::tgLeftHanded, &PlayerPrefManager::isLeftHanded, &PlayerPrefManager::isLeftHanded},
};

}  // namespace

void PanelSetting::WireSwitches() {
    for (const Switch& s : kSwitches) {
        engine::Toggle* toggle = (this->*s.toggle).get();
        if (!toggle) continue;
        toggle->SetIsOnWithoutNotify(s.read());
        // The listener captures only the setter, so unlike the others it needs no handle to the
        // panel.
        toggle->onValueChanged.AddListener([write = s.write](bool on) {
            game::AudioController::SoundClickButton();
            write(on);
        });
    }
}

void PanelSetting::WireButtonSizes() {
    // The enum value doubles as the index into tgButtonSize: a stored value of 1 turns on toggle 1
    // and turns the others off.
    const auto stored = static_cast<size_t>(PlayerPrefManager::GetTouchButtonSize());
    engine::Handle<PanelSetting> self(this);
    for (size_t i = 0; i < tgButtonSize.size(); ++i) {
        engine::Toggle* toggle = tgButtonSize[i].get();
        if (!toggle) continue;
        toggle->SetIsOnWithoutNotify(i == stored);
        toggle->onValueChanged.AddListener([self, size = static_cast<TouchButtonSize>(i)](bool on) {
            // Changing size turns one toggle off and another on; acting on the "on" event alone
            // gives one click and one write.
            if (self && on) self->OnButtonSizeChange(size);
        });
    }
}

void PanelSetting::OnButtonSizeChange(TouchButtonSize size) {
    game::AudioController::SoundClickButton();
    PlayerPrefManager::SetTouchButtonSize(size);
}

void PanelSetting::OnVolumeSoundChange(float v) { game::AudioController::soundEfxVolume(v); }

void PanelSetting::OnVolumeMusicChange(float v) { game::AudioController::musicBGVolume(v); }

void PanelSetting::OnTgVibrationChange(bool v) {
    game::AudioController::SoundClickButton();
    Vibration::isEnable = v;
    PlayerPrefManager::isVibrateEnable(v);
}

void PanelSetting::SaveValue() {
    // Releasing either slider stores both volumes; a missing slider leaves its stored volume
    // alone.
    if (sldMusic) PlayerPrefManager::SetMusicVolume(sldMusic->value());
    if (sldSound) PlayerPrefManager::SetSoundVolume(sldSound->value());
}

void PanelSetting::OnTouchSlider() { game::AudioController::SoundClickButton(); }

}  // namespace GameScripts
