/*
 * Plays the tutorial by injecting touches. BeforeFrame, called once a frame, first lifts the last
 * touch, then either taps the control that the overlay points at or, with no overlay showing, lets
 * TapDoubleJump handle the jump lessons. Both ways tap through Press and share one countdown, so
 * switching between them keeps the gap between taps.
 */
#include "game/session/AutoplayTutorial.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIScreen.h"
#include "game/player/PlayerController.h"
#include "game/ui/ingame/PanelGamePlayTutorial.h"
#include "game/ui/menu/PanelOverlayTutorial.h"

namespace game {

using GameScripts::PanelGamePlayTutorial;
using GameScripts::PlayerState;

namespace {

// The lesson being taught in this run, if a tutorial teaches.
std::optional<PanelGamePlayTutorial::TutorialStep> Lesson() {
    auto* tutorial = PanelGamePlayTutorial::FirstActive();
    if (!tutorial || !tutorial->enabled()) return std::nullopt;
    return tutorial->currentTutStep();
}

}  // namespace

std::optional<engine::Vec2> AutoplayTutorial::PointedAt() {
    GameScripts::PanelOverlayTutorial* overlay = GameScripts::PanelOverlayTutorial::Showing();
    engine::RectTransform* target = overlay ? overlay->currentTutFollow() : nullptr;
    auto* control = target ? target->GetComponent<engine::Selectable>() : nullptr;
    if (!control || !control->IsInteractable()) return std::nullopt;
    // The canvases are laid out first so that the rectangle read below is up to date.
    for (engine::UICanvas* canvas : engine::UICanvas::Sorted()) canvas->Layout();
    const engine::Rect& r = target->rect();
    return engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
}

bool AutoplayTutorial::BeforeFrame() {
    // A touch begun in one call ends at the same spot in the next, before the same finger can
    // press again.
    if (_touchAt) {
        engine::Input::InjectTouchEnd(kFinger, *_touchAt);
        _touchAt.reset();
    }
    if (GameScripts::PanelOverlayTutorial::Showing()) {
        // After a press _wait is 30: the next 30 calls count it down and the 31st may tap.
        if (_wait > 0) --_wait;
        else if (auto at = PointedAt()) Press(*at);
        return true;
    }
    return TapDoubleJump();
}

// The jump lessons wait for a jump and then a jump in the air; the meadow may offer no reason for either.
bool AutoplayTutorial::TapDoubleJump() {
    const auto lesson = Lesson();
    GameScripts::PlayerController* hero = GameScripts::PlayerController::OfRun();
    // The comparison relies on the order of the steps: lessons after DoubleJump are left to the
    // bot's normal play.
    if (!lesson || !hero || *lesson > PanelGamePlayTutorial::TutorialStep::DoubleJump) return false;
    if (_wait > 0) {
        --_wait;
        return true;
    }
    const bool grounded = hero->currentState() == PlayerState::Run;
    const bool airborne = hero->currentState() == PlayerState::Jump || hero->currentState() == PlayerState::Fall;
    // The first lesson taps only while running; the second also taps in the air, where the tap
    // makes the double jump.
    if ((*lesson == PanelGamePlayTutorial::TutorialStep::Jump && grounded) ||
        (*lesson == PanelGamePlayTutorial::TutorialStep::DoubleJump && (grounded || airborne)))
        Press(engine::UIScreen::size * 0.5f);
    return true;
}

void AutoplayTutorial::Press(engine::Vec2 at) {
    engine::Input::InjectTouchBegin(kFinger, at);
    _touchAt = at;
    _wait = kTapGap;
}

}  // namespace game
