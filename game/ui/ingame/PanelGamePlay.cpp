/*
 * Drives the in-run display: action buttons, bought bonuses, distance, combo, health and the
 * progress mark. Awake wires the buttons either to the static input handlers or to this panel's
 * own methods, then loads the current hero's pictures. After that, outside callers push values in
 * through the setters, while Update refreshes the distance and watches the back button.
 * _isShowing, set by the game start message and by OnShow and OnHide, decides whether back or an
 * application pause may open the pause panel.
 */
#include "game/ui/ingame/PanelGamePlay.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/audio/AudioController.h"
#include "game/core/MessageManager.h"
#include "game/core/Texts.h"
#include "game/player/InputController.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "game/ui/ingame/SkillIconLibrary.h"

namespace GameScripts {

using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using engine::Handle;

namespace {

// A button's overlay is a round radial fill: its colour comes from the icon set's overlay picture.
void SetOverlayLook(engine::Image* overlay, const SkillPicture& picture) {
    // The emptiness check must come first, since back() on an empty list is undefined.
    if (!overlay || picture.empty()) return;
    overlay->sprite = engine::VectorSprite::Circle();
    overlay->color = picture.parts.back().color;
}

void SetFill(const Handle<engine::Image>& image, float fill) {
    if (image) image->fillAmount = engine::Mathf::Clamp01(fill);
}

}  // namespace

void PanelGamePlay::Awake() {
    Wire(btPause, &PanelGamePlay::OnClickPause);
    // This also consumes the bought bonus flags through ShowBonusButtons, so a second reset in the
    // same run offers no bonus buttons.
    ResetValue();
    Wire(btBaseAttack, &InputController::OnClickBt0);
    Wire(btSkill1, &InputController::OnClickBt1);
    Wire(btSkill2, &InputController::OnClickBt2);
    LoadIcons();
    Wire(btHP, &PanelGamePlay::OnClickHP);
    Wire(btMagnet, &PanelGamePlay::OnClickMagnet);
    Wire(btShield, &PanelGamePlay::OnClickShield);
    _isShowing = false;
    _onGameStateChange = MessageManager::Subscribe(
        MessageName::GameStateChange, CustomMessage::Callback<GameState>(this, &PanelGamePlay::OnGameStateChange));
}

void PanelGamePlay::OnDestroy() {
    tweenCombo.Kill();
    _tweener.Kill();
}

void PanelGamePlay::Wire(const Handle<engine::Button>& button, void (PanelGamePlay::*handler)()) {
    if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); });
}

void PanelGamePlay::Wire(const Handle<engine::Button>& button, void (*action)()) {
    if (button) button->onClick.AddListener(action);
}

// Uses the character currently being played. Without an icon set the images keep what they had;
// both skills share one overlay picture.
void PanelGamePlay::LoadIcons() {
    auto icons = SkillIconLibrary::Load(SkillIconLibrary::NameOf(GameManager::CurrentPlayingCharacter()));
    if (!icons) return;
    if (imgIconBaseAttack) imgIconBaseAttack->sprite = icons->baseAttack.Sprite();
    if (imgIconSkill1) imgIconSkill1->sprite = icons->skill1.Sprite();
    if (imgIconSkill2) imgIconSkill2->sprite = icons->skill2.Sprite();
    SetOverlayLook(imgOverlayBaseAttack.get(), icons->baseAttackOverlay);
    SetOverlayLook(imgOverlaySkill1.get(), icons->skillOverlay);
    SetOverlayLook(imgOverlaySkill2.get(), icons->skillOverlay);
}

void PanelGamePlay::OnGameStateChange(GameState state) {
    if (state == GameState::GameStart) _isShowing = true;
}

void PanelGamePlay::ResetValue() {
    ShowBonusButtons();
    SetBaseAttackInteractable(true);
    SetSkill1Interactable(true);
    SetSkill2Interactable(true);
    SetBaseAttackOverlay(1);
    SetSkill1Overlay(1);
    SetSkill2Overlay(1);
    if (rtfPlayerMark) rtfPlayerMark->anchoredPosition = {0, 0};
    SetFill(imgProgressFill, 0);
    if (playerHealthBar) playerHealthBar->ResetValue();
}

void PanelGamePlay::ShowBonusButtons() {
    GameManager* manager = GameManager::instance.get();
    // Copied before the flags are cleared below, because the loop still needs to know what was
    // bought.
    BonusItem bought = manager ? manager->bonusItem : BonusItem{};
    // Bought items are offered for this run only; none while the tutorial runs.
    bool offer = GameManager::CurrentTutorialStep() == TutorialStep::Completed;
    if (manager)
        manager->bonusItem.isHealth = manager->bonusItem.isMagnet = manager->bonusItem.isShield = false;
    // Slots fill from the right and hidden buttons take none. With the row at x -80 and a spacing
    // of 92, health and shield without the magnet sit at -80 and -172.
    engine::Vec2 slot = bonusRowPos;
    for (auto [button, shown] : {std::pair{&btHP, bought.isHealth}, std::pair{&btMagnet, bought.isMagnet},
                                 std::pair{&btShield, bought.isShield}}) {
        if (!*button) continue;
        (*button)->gameObject()->SetActive(offer && shown);
        if (!(offer && shown)) continue;
        (*button)->GetComponent<engine::RectTransform>()->anchoredPosition = slot;
        slot.x -= bonusSpacing;
    }
}

void PanelGamePlay::Update() {
    // The distance text is rebuilt only once per interval rather than every frame, which limits
    // the string formatting.
    _delaySetMetterRunText -= engine::Time::deltaTime;
    if (_delaySetMetterRunText <= 0) {
        _delaySetMetterRunText = kMetterRunInterval;
        if (GameController::instance) SetMetterRun(static_cast<int>(GameController::instance->metterRun));
    }
    // The input frame check ignores a back press from the very frame in which the display was
    // shown. Without it, the press that closed the panel in front could reopen pause at once.
    if (engine::Input::GetBackDown() && _isShowing && _shownOnInputFrame != engine::Input::frame() &&
        GameManager::CurrentTutorialStep() != TutorialStep::GamePlay)
        OnClickPause();
}

void PanelGamePlay::OnApplicationPause(bool paused) {
    if (GameManager::CurrentTutorialStep() == TutorialStep::GamePlay) return;
    // An interstitial pauses the application too; that is not the player asking for the pause panel.
    if (GameManager::instance && GameManager::instance->isAdShowing) {
        // The flag is used up by the first callback after an ad, so a later pause by the player
        // opens the panel as usual.
        GameManager::instance->isAdShowing = false;
        return;
    }
    if (_isShowing && paused) OnClickPause();
}

void PanelGamePlay::OnClickPause() {
    game::AudioController::SoundClickButton();
    // Hiding first clears _isShowing, which keeps Update and OnApplicationPause from opening the
    // pause panel a second time.
    OnHide();
    if (GamePlayUIController::instance) GamePlayUIController::instance->ShowPause();
}

void PanelGamePlay::OnShow() {
    _isShowing = true;
    _shownOnInputFrame = engine::Input::frame();
    ShowReadyEffect(ptcsSkillCanUse1, btSkill1, true);
    ShowReadyEffect(ptcsSkillCanUse2, btSkill2, true);
    Fade(1, showTime);
}

void PanelGamePlay::OnHide() {
    _isShowing = false;
    ShowReadyEffect(ptcsSkillCanUse1, btSkill1, false);
    ShowReadyEffect(ptcsSkillCanUse2, btSkill2, false);
    Fade(0, hideTime);
}

// Starts from the current alpha, so reversing a fade midway does not jump. The earlier tween is
// killed first because both would write the same alpha.
void PanelGamePlay::Fade(float to, float duration) {
    _tweener.Kill();
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    // A hidden display takes no taps: they go to the game or the panel in front.
    group->interactable = group->blocksRaycasts = to > 0;
    _tweener =
        engine::Tween::Fade(
            group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration)
            .SetUpdate(true);
}

// Follows the visibility of the whole display: on showing, the effect plays only if its skill can
// be used at that moment.
void PanelGamePlay::ShowReadyEffect(const Handle<SkillReadyEffect>& effect,
                                    const Handle<engine::Button>& button, bool show) {
    if (!effect) return;
    effect->gameObject()->SetActive(show);
    if (show && button && button->interactable)
        effect->Play();
    else
        effect->Stop();
}

void PanelGamePlay::SetMetterRun(int m) {
    sbMetterRun = Texts::Format("hud.distance", m);
    if (txtMetterRun) txtMetterRun->text = sbMetterRun;
}

void PanelGamePlay::SetPlayerHealth(float health) {
    if (playerHealthBar) playerHealthBar->SetPlayerHealth(health);
}

// Each call restores full opacity and restarts the hold, so the number stays visible through a
// quick chain and fades only after the last change.
void PanelGamePlay::SetCombo(int combo) {
    if (txtCombo) txtCombo->text = std::to_string(combo);
    engine::CanvasGroup* group = cvgCombo.get();
    if (!group) return;
    group->alpha = 1;
    tweenCombo.Kill();
    tweenCombo = engine::Tween::Fade(
                     group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0,
                     kComboFadeTime)
                     .SetDelay(kComboHoldTime);
}

void PanelGamePlay::SetBaseAttackOverlay(float fill) {
    SetFill(imgOverlayBaseAttack, fill);
}
void PanelGamePlay::SetSkill1Overlay(float fill) {
    SetFill(imgOverlaySkill1, fill);
}
void PanelGamePlay::SetSkill2Overlay(float fill) {
    SetFill(imgOverlaySkill2, fill);
}

void PanelGamePlay::SetInteractable(const Handle<engine::Button>& button, const Handle<engine::Image>& icon,
                                    bool on) {
    if (button) button->interactable = on;
    if (icon) icon->color = on ? engine::Color::White() : colorDisableButton;
}

// Follows the skill's state while the object stays active, so the effect is cleared as well as
// stopped.
void PanelGamePlay::SetReadyEffect(const Handle<SkillReadyEffect>& effect, bool on) {
    if (!effect) return;
    if (on) return effect->Play();
    effect->Stop();
    effect->Clear();
}

void PanelGamePlay::SetBaseAttackInteractable(bool on) {
    SetInteractable(btBaseAttack, imgIconBaseAttack, on);
}

void PanelGamePlay::SetSkill1Interactable(bool on) {
    SetInteractable(btSkill1, imgIconSkill1, on);
    SetReadyEffect(ptcsSkillCanUse1, on);
}

void PanelGamePlay::SetSkill2Interactable(bool on) {
    SetInteractable(btSkill2, imgIconSkill2, on);
    SetReadyEffect(ptcsSkillCanUse2, on);
}

// Moves the mark between two neighbouring stops, where boss 0 runs from the bar's start to the
// first boss. With stops at x 105 and 210, boss 1 at progress 0.5 lands on 157.5. Values outside 0
// to 3 are ignored, as boss + 1 must stay within the five stops.
void PanelGamePlay::ReportProgress(int boss, float progress) {
    const engine::Vec2 stops[] = {{0, 0}, boss1Pos, boss2Pos, boss3Pos, boss4Pos};
    if (boss < 0 || boss > 3 || !rtfPlayerMark) return;
    engine::Vec2 at = engine::Vec2::Lerp(stops[boss], stops[boss + 1], engine::Mathf::Clamp01(progress));
    rtfPlayerMark->anchoredPosition = at;
    // The fill is the mark's share of the full length, 157.5 of 420 giving 0.375; the check avoids
    // dividing by zero.
    SetFill(imgProgressFill, boss4Pos.x > 0 ? at.x / boss4Pos.x : 0);
}

void PanelGamePlay::UseBonus(const Handle<engine::Button>& button, CollectiblesItemType item) {
    // A bonus is offered once: a press that reaches a hidden button (a script, a bot) buys nothing.
    if (!button || !button->gameObject()->activeInHierarchy()) return;
    game::AudioController::SoundClickButton();
    // Hidden before the broadcast, so a repeated press during or after it fails the check above.
    // The effect itself is left to whoever receives the message.
    button->gameObject()->SetActive(false);
    MessageManager::Broadcast(MessageName::CollectItem, item);
}

}  // namespace GameScripts
