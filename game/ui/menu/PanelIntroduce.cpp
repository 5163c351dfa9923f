/*
 * Runs the opening touch screen from a pulsing label to a delayed switch-off. The first press sets
 * _leaving, which refuses further presses, stops the Back key from asking to quit and makes
 * isShowing false while the object is still active. Nothing clears the flag, so the panel leaves
 * once.
 */
#include "game/ui/menu/PanelIntroduce.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioController.h"
#include "game/run/GameManager.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

void PanelIntroduce::Awake() {
    engine::Handle<PanelIntroduce> self(this);
    if (btTouchToPlay) btTouchToPlay->onClick.AddListener([self] {
        if (self) self->OnClickPlay();
    });
    if (rtfTouchPlay)
        engine::Tween::Scale(rtfTouchPlay->transform(), 1.2f, 1)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(true);
    if (GameManager::instance && GameManager::instance->isPlayOnce) gameObject()->SetActive(false);
}

void PanelIntroduce::OnClickPlay() {
    if (_leaving) return;
    _leaving = true;
    game::AudioController::SoundClickButton();
    if (auto* menu = MainMenuUIController::instance.get()) menu->MoveFromTopToMainMenu();
    engine::Handle<engine::GameObject> screen(gameObject());
    // The tween moves no value: running from 0 to 1 with an empty setter, it serves as a timer of
    // kHideDelay that keeps the screen active while the main panel comes down.
    engine::Tween::To([] { return 0.f; }, [](float) {}, 1.f, kHideDelay).SetTarget(gameObject()).OnComplete([screen] {
        if (screen) screen->SetActive(false);
    });
}

void PanelIntroduce::Update() {
    // Back on the first screen asks whether to quit, as on the main panel.
    if (!_leaving && engine::Input::GetBackDown() && !PopupController::isShowing()) {
        game::AudioController::SoundClickButton();
        PopupController::ShowPopupQuitGame();
    }
}

}  // namespace GameScripts
