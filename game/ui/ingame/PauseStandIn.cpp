/*
 * Freezes the run by setting the time scale to 0 and pausing the audio, and undoes both on resume.
 * OnShow switches the overlay on; a tap on the full-screen button or a Back press seen in Update
 * leads to OnClickResume, which hides the overlay and then shows the gameplay panel again.
 * `_isShowing` guards the way out, so a resume or hide that arrives while the overlay is down
 * changes neither time nor sound.
 */
#include "game/ui/ingame/PauseStandIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/audio/AudioController.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "game/ui/ingame/HudIcons.h"

namespace GameScripts {

using engine::UIFactory;

void PauseStandIn::Awake() {
    if (btResume) btResume->onClick.AddListener([this] { OnClickResume(); });
}

void PauseStandIn::OnShow() {
    engine::Log::Info("No pause panel yet: the run holds still until a tap or Back");
    game::AudioController::PauseAudio(true);
    engine::Time::timeScale = 0;
    _isShowing = true;
    // Counted in input frames because game time stands still from here on. If Back opens the
    // overlay on frame 120, Update ignores Back during frame 120 and accepts it from 121.
    _openedOnInputFrame = engine::Input::frame();
    gameObject()->SetActive(true);
}

void PauseStandIn::Update() {
    if (!_isShowing) return;
    engine::Time::timeScale = 0;  // held: nothing else may start the run again behind the overlay
    if (engine::Input::GetBackDown() && engine::Input::frame() != _openedOnInputFrame) OnClickResume();
}

void PauseStandIn::OnClickResume() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    // Hiding comes first, so time and sound are running again before the display's OnShow is
    // called. The run resumes even when there is no controller or panel to show.
    OnHide();
    GamePlayUIController* controller = GamePlayUIController::instance.get();
    if (controller && controller->pnlGamePlay) controller->pnlGamePlay->OnShow();
}

void PauseStandIn::OnHide() {
    if (!_isShowing) return;
    _isShowing = false;
    game::AudioController::PauseAudio(false);
    // The scale from before the pause is not kept; leaving the overlay sets it to 1.
    engine::Time::timeScale = 1;
    gameObject()->SetActive(false);
}

void PauseStandIn::OnDestroy() {
    // Leaving the run while paused must not leave the game frozen.
    if (_isShowing) OnHide();
}

PauseStandIn* PauseStandIn::Build(engine::Transform* canvas) {
    engine::RectTransform* root = UIFactory::CreateElement("PauseStandIn", canvas);
    root->ignoreSafeArea = true;
    root->Stretch();
    engine::Image* dimmer = UIFactory::CreateImage(&root->transform(), engine::VectorSprite::Rectangle(),
                                                   {0, 0, 0, 0.45f}, {0, 0}, "Dimmer");
    dimmer->GetComponent<engine::RectTransform>()->Stretch();
    auto* stand = root->gameObject()->AddComponent<PauseStandIn>();
    stand->btResume = dimmer->gameObject()->AddComponent<engine::Button>();
    stand->btResume->pressedOffset = 0;

    engine::Image* panel = UIFactory::CreatePanel(&root->transform(), {500, 96}, "Panel");
    // The panel and icon lie over the dimmer, which carries the button, so they must let taps
    // through to it.
    panel->raycastTarget = false;
    engine::Image* icon = UIFactory::CreateImage(&panel->transform(), HudIcons::Pause(),
                                                 engine::Color::White(), {56, 56}, "Icon");
    auto* iconRect = icon->GetComponent<engine::RectTransform>();
    iconRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect->anchoredPosition = {52, 0};
    icon->raycastTarget = false;
    engine::Text* text = UIFactory::CreateText(&panel->transform(), kText, UIFactory::TextRole::Button,
                                               {390, 60}, engine::TextAnchor::MiddleLeft, "Text");
    text->wrap = false;
    auto* textRect = text->GetComponent<engine::RectTransform>();
    textRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    // With the pivot on its left edge the text starts at x 92 and, 390 wide, ends at 482, inside
    // the 500 wide panel.
    textRect->pivot = {0, 0.5f};
    textRect->anchoredPosition = {92, 0};
    root->gameObject()->SetActive(false);
    return stand;
}

}  // namespace GameScripts
