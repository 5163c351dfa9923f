#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/LiveInstances.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"

namespace GameScripts {

class PanelGamePlay;
class PanelOverlayTutorial;
class SkillSystem;

// The lessons of a new player's first run, in the tutorial meadow: jump, double jump, the base attack, skill 1,
// skill 2 and the shield bonus, each once and in that order. The jumps are watched on the hero; the other
// lessons lift the display's own control with the pointer overlay and advance when it is pressed. The display's
// wiring fires the action of a pressed control, so a lesson only listens: a press acts once. The end of the last
// lesson moves the game's tutorial on to the menu's shop step and stores it.
class PanelGamePlayTutorial : public engine::Component, public engine::LiveInstances<PanelGamePlayTutorial> {
public:
    enum class TutorialStep { Jump = 0, DoubleJump, NormalAttack, Skill1, Skill2, BonusShield, Completed };
    static constexpr int kSortOrder = 40;  // over the run's display, under the story and the popups
    static constexpr engine::Vec2 kShieldOffset{-15, 0};

    engine::Handle<PanelOverlayTutorial> tutorial;
    engine::Handle<engine::Button> btBaseAttack, btSkill1, btSkill2, btShield;
    engine::Handle<engine::GameObject> tutJump, tutDoubleJump;

    // Builds the panel with its hints in a canvas of its own; it teaches only while the game's tutorial step is
    // the game-play one.
    static PanelGamePlayTutorial* Build();

    TutorialStep currentTutStep() const { return _currentState; }
    // Enters `step` when it differs from the current lesson.
    void currentTutStep(TutorialStep step);
    void OnEnterState(TutorialStep step);

    void OnClickNormalAttack();
    void OnClickSkill1();
    void OnClickSkill2();
    void OnClickShield();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool FindControls();
    void Listen(const engine::Handle<engine::Button>& button, void (PanelGamePlayTutorial::*handler)());
    void Point(const engine::Handle<engine::Button>& button, engine::Vec2 offset, int direction);
    void ShowShieldButton();
    SkillSystem* Skills() const;
    static void Toast(const std::string& text);

    TutorialStep _currentState = TutorialStep::Jump;
    engine::Handle<PanelGamePlay> m_Display;
};

}  // namespace GameScripts
