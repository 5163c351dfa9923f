#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/audio/Event.h"
#include "game/core/GameState.h"
#include "game/core/Instance.h"
#include "game/core/Subscription.h"
#include "game/run/GameConstant.h"

namespace GameScripts {

// The panel a death leads to, 2 s on: the rebirth offer, or game over once the run has used every rebirth.
enum class DeathPanel { Reborn, GameOver };

// The controller of one run: builds the chosen hero, keeps the run's counters and score, pays the coins
// into the progress store, reacts to the game states and carries out the ways out of a run. Created in
// the run's entry scene and kept across stage loads; a later copy destroys itself at once.
class GameController : public engine::Component {
public:
    static constexpr float kDeathPanelDelay = 2.f;  // seconds of game time between death and the panel

    static inline game::Instance<GameController> instance;
    // The in-run interface sits above the run and shows the death's panel when this is raised.
    static inline game::Event<DeathPanel> showDeathPanel;

    float gameSpeed = GameConstant::startGameSpeed;
    int level = 0;
    int rebornCount = 0;
    int rebornByCoin = 0;
    int rebornByAds = 0;
    int rebornBySoul = 0;
    float metterRun = 0;
    int unitKillCount = 0;
    int trapKillCount = 0;
    int bossKillCount = 0;
    int comboCount = 0;
    int coinCount = 0;
    bool isStartLevel = true;
    int savedCoin = 0;

    int combo() const { return _combo; }
    // Hits since the hero was last hurt; every write counts as a combo change and scores.
    void combo(int value);
    int comboScore() const { return _comboScore; }
    bool isPlayerDie() const { return _isPlayerDie; }
    int totalCollectedCoin() const { return coinCount * 2; }
    // The hero's object (also when it carries no controller); null when none was built.
    engine::GameObject* hero() const { return _hero.get(); }

    int GetTotalScore() const;
    // Pays the coins collected since the last save into the store, once the tutorial is completed.
    void SaveGameData();
    void ResetValue();

    void RestartGame();
    void InitNewGame();
    void ExitGame();
    void EndGame();

    engine::Routine UnloadScene(std::function<void()> onComplete);
    engine::Routine ShowUIOnPlayerDie();
    void OnGameStateChange(GameState state);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void BuildHero();
    void ShowDateGatedAdvert();
    void ClearBonusItem();
    static void EndSlowMotion();
    // Leaves the run through an unloaded scene, then `next` (a build index) loaded as `load` does it.
    void LeaveRun(std::function<void()> load);
    void TearDown();
    void Listen(bool on);

    engine::Handle<engine::GameObject> _hero;
    engine::Handle<engine::Component> _heroMotion;  // the hero's component that is a RunningHero
    int _combo = 0;
    int _comboScore = 0;
    bool _isPlayerDie = true;  // until set up
    bool _isLeaving = false;   // an unload is running: nothing else may end the run
    CustomMessage::Subscription _onGameStateChange;
};

}  // namespace GameScripts
