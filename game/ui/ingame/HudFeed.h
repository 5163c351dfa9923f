#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace GameScripts {

class GameController;
class LevelManager;
class PanelGamePlay;
class PlayerHealth;
class SkillSystem;

// Carries the run's state into the display's setters each frame, since the run, hero and skill libraries sit
// below the interface and cannot call it: the hero's health when it changes, the three action buttons as the
// skill system shows them (a skill the hero's kit lacks stays disabled), and the stage progress while the
// waves run. (The enemies, above the interface, flash the combo themselves.)
class HudFeed : public engine::Component {
public:
    static constexpr float kLevelSearchInterval =
        0.5f;  // unscaled seconds between looks for a stage's level flow

    void LateUpdate() override;

private:
    void FindHero(GameController& run);
    void FeedHealth(PanelGamePlay& panel);
    void FeedSkills(PanelGamePlay& panel);
    void FeedProgress(PanelGamePlay& panel, const GameController& run);

    engine::Handle<engine::GameObject> _hero;
    engine::Handle<PlayerHealth> _health;
    engine::Handle<SkillSystem> _skills;
    engine::Handle<LevelManager> _level;
    float _lastHealth = -1;
    double _nextLevelSearch = 0;
    bool _wasRunning = false;
    int _progressBoss = 0;
};

}  // namespace GameScripts
