/*
 * Copies the state of the current run into the gameplay panel once per LateUpdate, and does
 * nothing until the UI controller, its panel and the run all exist. The hero is resolved first,
 * because the health and skill feeds read the component handles cached there. Progress comes from
 * the stage's level manager instead, which is searched for separately.
 */
#include "game/ui/ingame/HudFeed.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/player/PlayerHealth.h"
#include "game/run/GameController.h"
#include "game/run/LevelManager.h"
#include "game/skills/SkillSystem.h"
#include "game/ui/ingame/GamePlayUIController.h"

namespace GameScripts {

void HudFeed::LateUpdate() {
    GamePlayUIController* controller = GamePlayUIController::instance.get();
    GameController* run = GameController::instance.get();
    if (!controller || !controller->pnlGamePlay || !run) return;
    PanelGamePlay& panel = *controller->pnlGamePlay;
    FindHero(*run);
    FeedHealth(panel);
    FeedSkills(panel);
    FeedProgress(panel, *run);
}

// Looks the components up again only when the hero object changes. Resetting _lastHealth to -1
// makes the new hero's health go out even if it equals the last value sent.
void HudFeed::FindHero(GameController& run) {
    engine::GameObject* hero = run.hero();
    if (_hero == hero) return;
    _hero = hero;
    _health = hero ? hero->GetComponentInChildren<PlayerHealth>(true) : nullptr;
    _skills = hero ? hero->GetComponentInChildren<SkillSystem>(true) : nullptr;
    _lastHealth = -1;
}

void HudFeed::FeedHealth(PanelGamePlay& panel) {
    // Until the hero's health has been set up (he is built inactive) there is nothing to show.
    if (!_health || _health->originHealth() <= 0) return;
    float health = _health->currentHealth();
    if (health == _lastHealth) return;
    _lastHealth = health;
    panel.SetPlayerHealth(health);
}

void HudFeed::FeedSkills(PanelGamePlay& panel) {
    if (!_hero) return;
    auto shown = [this](int i) {
        if (!_skills || !_skills->HasSkill(i)) return SkillSystem::ActionButton{0, false};
        return _skills->button(i);
    };
    SkillSystem::ActionButton base = shown(0), skill1 = shown(1), skill2 = shown(2);
    panel.SetBaseAttackOverlay(base.overlay);
    panel.SetBaseAttackInteractable(base.interactable);
    panel.SetSkill1Overlay(skill1.overlay);
    panel.SetSkill1Interactable(skill1.interactable);
    panel.SetSkill2Overlay(skill2.overlay);
    panel.SetSkill2Interactable(skill2.interactable);
}

void HudFeed::FeedProgress(PanelGamePlay& panel, const GameController& run) {
    // Unscaled time keeps the search going while game time is stopped, and the interval spares a
    // scene search on every frame.
    if (!_level && engine::Time::unscaledTime >= _nextLevelSearch) {
        _nextLevelSearch = engine::Time::unscaledTime + kLevelSearchInterval;
        _level = engine::World::Get().FindObjectOfType<LevelManager>();
    }
    LevelManager* level = _level.get();
    if (!level || level->totalLevelDuration() <= 0) return;
    using State = LevelManager::LevelState;
    bool running = level->currentState() == State::LevelRun || level->currentState() == State::TutorialMode;
    // The frame the waves end counts too: it brings the mark onto the boss.
    if (running) _progressBoss = level->currentState() == State::TutorialMode ? 0 : run.level;
    // With 30 of 120 seconds elapsed the panel gets 0.25. On the one frame after running ends,
    // _progressBoss still holds the stop chosen while it ran, so a changed run.level cannot shift
    // the mark.
    if (running || _wasRunning)
        panel.ReportProgress(_progressBoss, level->currentLevelDuration() / level->totalLevelDuration());
    _wasRunning = running;
}

}  // namespace GameScripts
