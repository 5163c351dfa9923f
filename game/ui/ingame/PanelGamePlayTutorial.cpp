/*
 * Runs the lessons of the tutorial's run, one at a time, on top of the normal display. Start
 * checks that the game is at this stage, borrows the display's buttons and begins with the jump.
 * From there Update ends the two jump lessons by watching the hero's state, and the click handlers
 * end the others; both go through currentTutStep, and OnEnterState then clears the old lesson and
 * sets up the new one. Two enums share a name here: Lesson is the step within this stage,
 * GameScripts::TutorialStep the stage of the whole tutorial.
 */
#include "game/ui/ingame/PanelGamePlayTutorial.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Texts.h"
#include "game/player/PlayerController.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillSystem.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelOverlayTutorial.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

using Lesson = PanelGamePlayTutorial::TutorialStep;
using engine::Handle;

namespace {

// Every hint is built hidden at the same place, so a lesson must hide the previous hint before it
// shows its own.
engine::GameObject* Hint(engine::Transform* canvas, const std::string& text, const char* name) {
    engine::Text* t = engine::UIFactory::CreateText(canvas, text, engine::UIFactory::TextRole::Title, {1000, 70},
                                                    engine::TextAnchor::MiddleCenter, name);
    t->raycastTarget = false;  // a tap on the hint is a tap on the game
    t->fontSize = 40;
    auto* rt = t->GetComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->anchoredPosition = {0, -250};  // below the quest ticker
    t->gameObject()->SetActive(false);
    return t->gameObject();
}

}  // namespace

PanelGamePlayTutorial* PanelGamePlayTutorial::Build() {
    engine::GameObject* canvas = engine::UIFactory::CreateCanvas("PanelGamePlayTutorial", kSortOrder);
    auto* panel = canvas->AddComponent<PanelGamePlayTutorial>();
    panel->tutJump = Hint(&canvas->transform(), Texts::Get("tutorial.jump"), "tutJump");
    panel->tutDoubleJump = Hint(&canvas->transform(), Texts::Get("tutorial.double_jump"), "tutDoubleJump");
    return panel;
}

void PanelGamePlayTutorial::Start() {
    // The stage is tested first, so outside the tutorial's run the controls are not even looked
    // up. Without the full set of controls no lesson starts and no listener is added.
    if (GameManager::CurrentTutorialStep() != GameScripts::TutorialStep::GamePlay || !FindControls()) {
        SetEnabled(false);
        return;
    }
    Listen(btBaseAttack, &PanelGamePlayTutorial::OnClickNormalAttack);
    Listen(btSkill1, &PanelGamePlayTutorial::OnClickSkill1);
    Listen(btSkill2, &PanelGamePlayTutorial::OnClickSkill2);
    Listen(btShield, &PanelGamePlayTutorial::OnClickShield);
    // Entered directly, because currentTutStep ignores a step that is already current and would
    // skip the first hint if _currentState already held Jump.
    OnEnterState(Lesson::Jump);
}

// The lessons teach the run's own display: its controls are the ones lifted and pressed.
bool PanelGamePlayTutorial::FindControls() {
    GamePlayUIController* ui = GamePlayUIController::instance.get();
    if (!ui || !ui->pnlGamePlay) return false;
    m_Display = ui->pnlGamePlay;
    // An overlay assigned beforehand is kept; the controller's own is only the fallback.
    if (!tutorial) tutorial = ui->pnlTutorial;
    btBaseAttack = m_Display->btBaseAttack;
    btSkill1 = m_Display->btSkill1;
    btSkill2 = m_Display->btSkill2;
    btShield = m_Display->btShield;
    // One missing part fails the whole search, which lets Listen use the buttons without checking
    // them.
    return tutorial && btBaseAttack && btSkill1 && btSkill2 && btShield;
}

// The buttons belong to the display and can outlive this stage, so the listener holds a handle and
// tests it instead of keeping a bare `this`. The enabled test silences the listeners once the last
// lesson has disabled the component, as they are not removed.
void PanelGamePlayTutorial::Listen(const Handle<engine::Button>& button, void (PanelGamePlayTutorial::*handler)()) {
    Handle<PanelGamePlayTutorial> self(this);
    button->onClick.AddListener([self, handler] {
        if (self && self->enabled()) (self.get()->*handler)();
    });
}

void PanelGamePlayTutorial::OnDestroy() {
    // The lifted control belongs to the display, which outlives this stage.
    if (tutorial) tutorial->Completed();
}

// Asking for the current step again does nothing, so a lesson's toast and pointer are not
// repeated.
void PanelGamePlayTutorial::currentTutStep(TutorialStep step) {
    if (step == _currentState) return;
    _currentState = step;
    OnEnterState(step);
}

// Each case also tidies up after the lesson before it, so the steps rely on being entered in
// order: DoubleJump hides the jump hint, NormalAttack hides the double jump hint. Jump shows no
// toast, as no lesson has been finished yet.
void PanelGamePlayTutorial::OnEnterState(TutorialStep step) {
    _currentState = step;
    switch (step) {
        case Lesson::Jump: SetShown(tutJump, true); break;
        case Lesson::DoubleJump:
            SetShown(tutJump, false);
            SetShown(tutDoubleJump, true);
            Toast(Texts::Get("tutorial.lesson_done"));
            break;
        case Lesson::NormalAttack:
            Toast(Texts::Get("tutorial.lesson_done"));
            SetShown(tutDoubleJump, false);
            Point(btBaseAttack, {0, 0}, PanelOverlayTutorial::kPointDown);
            break;
        case Lesson::Skill1:
            Toast(Texts::Get("tutorial.lesson_done"));
            Point(btSkill1, {0, 0}, PanelOverlayTutorial::kPointDown);
            break;
        case Lesson::Skill2:
            Toast(Texts::Get("tutorial.lesson_done"));
            Point(btSkill2, {0, 0}, PanelOverlayTutorial::kPointDown);
            break;
        case Lesson::BonusShield:
            // The button must be placed and active before the overlay is pointed at it.
            ShowShieldButton();
            Point(btShield, kShieldOffset, PanelOverlayTutorial::kPointLeft);
            Toast(Texts::Get("tutorial.lesson_done"));
            break;
        case Lesson::Completed:
            // Releases the shield button first, then moves the whole tutorial on to the shop, and
            // disables this component last.
            if (tutorial) tutorial->Completed();
            Toast(Texts::Get("tutorial.done"));
            if (GameManager::instance) GameManager::instance->tutorialStep(GameScripts::TutorialStep::OpenShop);
            SetEnabled(false);
            break;
    }
}

// Completed comes before ShowTut so that the control lifted for the previous lesson is let go
// before the next one is lifted.
void PanelGamePlayTutorial::Point(const Handle<engine::Button>& button, engine::Vec2 offset, int direction) {
    if (!tutorial || !button) return;
    tutorial->Completed();
    tutorial->ShowTut(button->GetComponent<engine::RectTransform>(), offset, direction);
}

// The shield bonus is not offered during the tutorial's run: its lesson brings the button out at its place.
void PanelGamePlayTutorial::ShowShieldButton() {
    if (!btShield) return;
    // The first slot of the bonus row, already mirrored and scaled for the chosen hand by the
    // layout.
    if (m_Display) btShield->GetComponent<engine::RectTransform>()->anchoredPosition = m_Display->bonusRowPos;
    btShield->gameObject()->SetActive(true);
}

// The else allows one jump lesson to end per frame. Only the hero's present state counts, so the
// double jump may come in a later leap than the one that ended the first lesson. Without a hero
// the lesson simply waits.
void PanelGamePlayTutorial::Update() {
    PlayerController* hero = PlayerController::OfRun();
    if (_currentState == Lesson::Jump && hero && hero->currentState() == PlayerState::Jump)
        currentTutStep(Lesson::DoubleJump);
    else if (_currentState == Lesson::DoubleJump && hero && hero->currentState() == PlayerState::DoubleJump)
        currentTutStep(Lesson::NormalAttack);
    // A skill spent before its lesson would leave the lifted button waiting for mana: the skill being taught is
    // kept ready.
    if (_currentState == Lesson::Skill1 || _currentState == Lesson::Skill2)
        if (SkillSystem* skills = Skills()) skills->ReadySkill(_currentState == Lesson::Skill1 ? 1 : 2);
}

// Looked up afresh on each call, so a hero replaced during the run is followed. A missing run or
// hero gives null, which Update accepts by skipping that frame.
SkillSystem* PanelGamePlayTutorial::Skills() const {
    GameController* run = GameController::instance.get();
    engine::GameObject* hero = run ? run->hero() : nullptr;
    return hero ? hero->GetComponentInChildren<SkillSystem>(true) : nullptr;
}

// This handler and its siblings react only during their own lesson: pressing the second skill
// while the first is being taught still uses the button but does not skip ahead.
void PanelGamePlayTutorial::OnClickNormalAttack() {
    if (_currentState == Lesson::NormalAttack) currentTutStep(Lesson::Skill1);
}

void PanelGamePlayTutorial::OnClickSkill1() {
    if (_currentState == Lesson::Skill1) currentTutStep(Lesson::Skill2);
}

void PanelGamePlayTutorial::OnClickSkill2() {
    if (_currentState == Lesson::Skill2) currentTutStep(Lesson::BonusShield);
}

// The display's own wiring has already hidden the button and given the shield.
void PanelGamePlayTutorial::OnClickShield() {
    if (_currentState == Lesson::BonusShield) currentTutStep(Lesson::Completed);
}

void PanelGamePlayTutorial::Toast(const std::string& text) { PopupController::ShowToast(text, ToastPost::Center); }

}  // namespace GameScripts
