/*
 * Takes hold of the global time scale and the audio in OnShow and gives both back when the panel
 * goes. Resume goes through OnHide, whose fade-out lifts the freeze when it completes, so the run
 * stays still while the halves slide away. Exit, and Restart outside a trial, use ImmediatelyHide
 * instead and hand over to the run's controller with the clock already going. _isShowing drops as
 * soon as hiding begins, while _audioHeld stays set until the hold is released, so the two
 * together tell a half-finished hide from a closed panel. Build leaves the panel inactive until
 * the first OnShow.
 */
#include "game/ui/ingame/PanelPause.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/progress/QuestManager.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/run/InterstitialAdvert.h"
#include "game/ui/HudIcons.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "game/ui/ingame/PanelWidgets.h"
#include "game/ui/ingame/PanelsLayout.h"
#include "game/ui/ingame/QuestLines.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

using engine::Vec2;

void PanelPause::Awake() {
    if (btResume) btResume->onClick.AddListener([this] { OnClickResume(); });
    if (btRestart) btRestart->onClick.AddListener([this] { OnClickRestart(); });
    if (btExit) btExit->onClick.AddListener([this] { OnClickExit(); });
    // The fade-in starts from the current alpha, so the first opening has to begin fully clear.
    if (canvasGroup) canvasGroup->alpha = 0;
}

// Acts only on a change, so callers need not pair their calls. A panel reopened during its
// fade-out still has _audioHeld set, and the second hold does nothing; one release is then enough.
// The camera's shake is held and released along with the sound, and with no camera the audio part
// still takes effect.
void PanelPause::HoldAudio(bool hold) {
    if (hold == _audioHeld) return;
    _audioHeld = hold;
    game::AudioController::PauseAudio(hold);
    CameraController* camera = CameraController::instance.get();
    if (!camera) return;
    if (hold) camera->PauseVibrationShakeEvent();
    else camera->ContinueVibrationShakeEvent();
}

void PanelPause::OnShow() {
    HoldAudio(true);
    engine::Time::timeScale = 0;
    _isShowing = true;
    _openedOnInputFrame = engine::Input::frame();
    gameObject()->SetActive(true);
    // With no run in place the panel still opens and shows zeros. The distance is cut, not
    // rounded: 123.9 reads as 123.
    const GameController* run = GameController::instance.get();
    if (txtCoin) txtCoin->text = std::to_string(run ? run->coinCount : 0);
    if (txtDistanceRun)
        txtDistanceRun->text = Texts::Format("pause.distance", run ? static_cast<int>(run->metterRun) : 0);
    QuestLines::Show(txtQuest, QuestManager::instance ? QuestManager::instance->currentTrackingQuest() : nullptr);
    // No start position is set here: the halves move in from wherever they are. That is the hidden
    // position after a full hide, or some point on the way out when the panel is reopened early.
    Slide({0, 0}, {0, 0}, showTime);
    Fade(1, showTime);
}

void PanelPause::Update() {
    if (!_isShowing) return;
    engine::Time::timeScale = 0;  // held: nothing else may start the run again behind the panel
    // Back over a popup is the popup's.
    if (engine::Input::GetBackDown() && engine::Input::frame() != _openedOnInputFrame && !PopupController::isShowing())
        OnClickResume();
}

void PanelPause::OnClickResume() {
    // The handlers check this first, so a press that arrives once hiding has begun does nothing.
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    OnHide();
    GamePlayUIController* controller = GamePlayUIController::instance.get();
    // The display comes back while the run is still frozen, because the fade-out that OnHide has
    // just started still has hideTime to go.
    if (controller && controller->pnlGamePlay) controller->pnlGamePlay->OnShow();
}

// Starts the way out and returns at once. Clearing _isShowing stops Update from forcing the time
// scale to 0, but nothing sets it to 1 here: that waits for the fade's completion, as do the audio
// and switching the object off. Input is cut first, so the buttons cannot be pressed while they
// slide away.
void PanelPause::OnHide() {
    _isShowing = false;
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    Slide(leftHidden, rightHidden, hideTime);
    Fade(0, hideTime);
}

void PanelPause::ImmediatelyHide() {
    engine::Time::timeScale = 1;
    _isShowing = false;
    // The tweens go before the end values are written below; one still running would move the
    // halves or the alpha again, and a fade-out's completion could fire later.
    KillMotion();
    HoldAudio(false);
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    }
    if (pnlLeft) pnlLeft->anchoredPosition = leftHidden;
    if (pnlRight) pnlRight->anchoredPosition = rightHidden;
    gameObject()->SetActive(false);
}

void PanelPause::OnClickRestart() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    // Any hero but Raven in tryCharacter marks the run as a trial.
    if (GameManager::instance && GameManager::instance->tryCharacter != PlayerName::Raven) {
        // A trial is one run: it cannot be played again, only left. No leaves the game paused here.
        PopupController::ShowPopup(Texts::Get("popup.trial_restart"), OnYes([] {
                                       engine::Time::timeScale = 1;
                                       if (GameController::instance) GameController::instance->ExitGame();
                                   }),
                                   OnNo());
        return;
    }
    // Hiding comes first so that RestartGame is called with the time scale at 1, the audio hold
    // released and the panel inactive.
    ImmediatelyHide();
    InterstitialAdvert::Show();
    if (GameController::instance) GameController::instance->RestartGame();
}

void PanelPause::OnClickExit() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    ImmediatelyHide();
    InterstitialAdvert::Show();
    if (GameController::instance) GameController::instance->ExitGame();
}

void PanelPause::KillMotion() {
    // Killed, never completed: completing the old fade-out would unpause the game under a panel opening again.
    _tweener.Kill();
    _slideLeft.Kill();
    _slideRight.Kill();
}

// Moves both halves at once, each on its own tween. The old tween is killed before the new one is
// made, so two never pull the same half in different directions. A missing half is skipped and the
// other still moves.
void PanelPause::Slide(Vec2 left, Vec2 right, float duration) {
    auto slide = [duration](engine::Tween& tween, engine::RectTransform* half, Vec2 to) {
        tween.Kill();
        if (!half) return;
        tween = engine::Tween::To([half] { return half->anchoredPosition; },
                                  [half](Vec2 p) { half->anchoredPosition = p; }, to, duration)
                    .SetTarget(half)
                    .SetUpdate(true);
    };
    slide(_slideLeft, pnlLeft.get(), left);
    slide(_slideRight, pnlRight.get(), right);
}

// Carries the end of both showing and hiding. A target above 0 counts as opening, so Fade(1,
// showTime) ends by enabling input, and Fade(0, hideTime) ends by undoing the pause.
void PanelPause::Fade(float to, float duration) {
    _tweener.Kill();
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    bool showing = to > 0;
    _tweener = engine::Tween::Fade(
                   group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration)
                   .SetUpdate(true)
                   .OnComplete([this, group, showing] {
                       // Input opens only at the end of the fade-in, which is also the moment
                       // isSettled turns true.
                       if (showing) {
                           group->interactable = group->blocksRaycasts = true;
                           return;
                       }
                       HoldAudio(false);
                       gameObject()->SetActive(false);
                       engine::Time::timeScale = 1;
                   });
}

void PanelPause::OnDestroy() {
    // The tweens' callbacks hold raw pointers to the halves, the group and this panel, so they
    // must be stopped before those go away.
    KillMotion();
    // Leaving the run while paused must not leave the game frozen or silent.
    if (_isShowing || _audioHeld) {
        // The condition above covers two cases: destroyed while open, and destroyed during the
        // fade-out, when _isShowing is already false but the audio is still held and the time
        // scale still 0. A panel closed in full leaves the time scale alone.
        _isShowing = false;
        HoldAudio(false);
        engine::Time::timeScale = 1;
    }
}

PanelPause* PanelPause::Build(engine::Transform* canvas, const PanelsLayout& l) {
    using engine::UIFactory;
    using Role = UIFactory::TextRole;
    engine::RectTransform* root = UIFactory::CreateElement("PanelPause", canvas);
    root->ignoreSafeArea = true;
    root->Stretch();
    PanelWidgets::Dimmer(&root->transform(), 0.5f);
    auto* pause = root->gameObject()->AddComponent<PanelPause>();
    pause->canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
    // Matches the closed state; the fade-in's completion turns these on.
    pause->canvasGroup->interactable = pause->canvasGroup->blocksRaycasts = false;
    pause->showTime = l.pauseShowTime;
    pause->hideTime = l.pauseHideTime;
    pause->leftHidden = l.pauseLeftHidden;
    pause->rightHidden = l.pauseRightHidden;

    // Each half hangs from its side of the screen at (0, 0) and keeps a margin inside it.
    auto half = [&](const char* name, Vec2 anchor, Vec2 size, float margin) {
        // The half is 40 wider than its panel, and its pivot is its anchor, so at (0, 0) it lies
        // flush with the screen's side. Shifting the panel by the margin of 20 puts all of the
        // spare width on the outer side: 20 from centring plus 20 from the shift leaves a gap of
        // 40 to the edge. The right half mirrors this with -20.
        engine::RectTransform* side = UIFactory::CreateElement(name, &root->transform(), size + Vec2{40, 0});
        PanelWidgets::Place(side, anchor, {0, 0}, anchor);
        engine::Image* panel = UIFactory::CreatePanel(&side->transform(), size);
        PanelWidgets::Place(panel, {0.5f, 0.5f}, {margin, 0});
        return std::pair{side, &panel->transform()};
    };
    auto [left, leftPanel] = half("Left", {0, 0.5f}, l.pauseLeftSize, 20);
    auto [right, rightPanel] = half("Right", {1, 0.5f}, l.pauseRightSize, -20);
    pause->pnlLeft = left;
    pause->pnlRight = right;
    // Start out of view, so that the first Slide brings the halves in from the sides.
    left->anchoredPosition = l.pauseLeftHidden;
    right->anchoredPosition = l.pauseRightHidden;

    // Positions are measured from the panel's centre, so half the height is its top edge. In a
    // panel 400 high, top is 200 and the title's centre, at top - 50, sits at 150.
    const float top = l.pauseLeftSize.y / 2;
    PanelWidgets::Label(leftPanel, Texts::Get("pause.title"), Role::Title, {340, 60}, {0, top - 50});
    pause->txtDistanceRun = PanelWidgets::Label(leftPanel, Texts::Format("pause.distance", 0), Role::Hud,
                                                {300, 48}, {0, top - 115});
    pause->txtCoin = PanelWidgets::IconNumber(leftPanel, HudIcons::Coin(), {0, top - 170});
    pause->btResume = PanelWidgets::Button(leftPanel, Texts::Get("pause.resume"), "btResume", {0, -40},
                                           UIFactory::ButtonKind::Primary, {300, 68});
    // Restart and Exit share one row under Resume. At 144 wide and centred on -78 and 78 they
    // cover -150 to -6 and 6 to 150, which leaves a gap of 12 and lines up with Resume's width of
    // 300.
    pause->btRestart = PanelWidgets::Button(leftPanel, Texts::Get("pause.restart"), "btRestart", {-78, -125},
                                            UIFactory::ButtonKind::Secondary, {144, 60});
    pause->btExit = PanelWidgets::Button(leftPanel, Texts::Get("pause.exit"), "btExit", {78, -125},
                                         UIFactory::ButtonKind::Secondary, {144, 60});

    const float rightTop = l.pauseRightSize.y / 2;
    PanelWidgets::Label(rightPanel, Texts::Get("pause.quest"), Role::Title, {400, 60}, {0, rightTop - 50});
    engine::RectTransform* lines = UIFactory::CreateElement("Lines", rightPanel, l.pauseRightSize);
    lines->Stretch();
    pause->txtQuest = QuestLines::Build(&lines->transform(), l.pauseQuestLines, l.pauseRightSize.x - 48,
                                        l.questLineHeight + 14, {24, -100});
    root->gameObject()->SetActive(false);
    return pause;
}

}  // namespace GameScripts
