/*
 * Plays the closing sequence as a chain. Awake ends the run before Start touches the interface;
 * Start hides Exit and fades the overlay, and the fade's completion starts the credits. Exit then
 * loads the main menu.
 */
#include "game/run/EndGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioController.h"
#include "game/core/SceneIndex.h"
#include "game/run/GameController.h"

namespace GameScripts {

void EndGame::Awake() {
    if (GameController* run = GameController::instance.get()) run->EndGame();
}

void EndGame::Start() {
    if (engine::Button* exit = btExit.get()) {
        exit->onClick.AddListener([this] { OnClickExit(); });
        exit->gameObject()->SetActive(false);
    }
    engine::Image* overlay = imgOverlay.get();
    // Without an overlay there is no fade to wait for, so Exit and the credits come at once;
    // otherwise they follow after 0.1 + 1.5 = 1.6 seconds.
    if (!overlay) return RollCredits();
    engine::Handle<engine::Image> handle = overlay;
    _fade = engine::Tween::Fade(
                overlay, [handle] { return handle ? handle->color.a : 0.f; },
                [handle](float a) {
                    if (handle) handle->color = handle->color.WithAlpha(a);
                },
                0, kFadeTime)
                .SetDelay(kFadeDelay)
                .SetEase(engine::Ease::InQuad)
                .OnComplete([this] { RollCredits(); });
}

void EndGame::RollCredits() {
    if (engine::Button* exit = btExit.get()) exit->gameObject()->SetActive(true);
    engine::RectTransform* credits = rtfCredit.get();
    if (!credits) return;
    engine::Handle<engine::RectTransform> handle = credits;
    // Linear easing keeps the pace even: starting from height 0, the panel climbs 50 units a
    // second.
    _roll = engine::Tween::To([handle] { return handle ? handle->anchoredPosition.y : kCreditEndY; },
                              [handle](float y) {
                                  if (handle) handle->anchoredPosition.y = y;
                              },
                              kCreditEndY, kCreditTime)
                .SetTarget(credits)
                .SetEase(engine::Ease::Linear);
}

void EndGame::OnClickExit() {
    game::AudioController::SoundClickButton();
    engine::SceneManager::LoadScene(game::SceneIndex::MainMenu);
}

void EndGame::OnDestroy() {
    // The fade's completion calls back into this object, so it must not outlive it.
    _fade.Kill();
    _roll.Kill();
}

}  // namespace GameScripts
