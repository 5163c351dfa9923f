#pragma once
#include <cstdint>
#include <string>

#include "game/core/GameState.h"
#include "game/core/Subscription.h"
#include "game/progress/QuestManager.h"

namespace game {

// Counts the runs of a played process and prints one line for each run that ends, with the rebirths it used:
// by a game over (left by its Restart or Menu), by the end of the content (a boss is woken in a stage whose boss
// is not built), by the end scene after the final boss, by a restart or a way to the menu in the middle of the
// run, or by the end of the process.
//   autoplay: run 1 hero Raven seed 7 frames 2345 distance 412 score 530 kills 12 coins 30 end gameover reborn 1
//            deaths 2 bosses 1 skills 9 stage 2
// (one line), with the deaths, the bosses beaten, the skills used and the stage the run got to (1 to 4).
// After `runLimit` runs (0: no limit), or once the content is over, the process is to stop. With a scenario
// script (`scripted`), the script may stand in for a boss that is not built, so a woken boss ends nothing.
class RunTally {
public:
    RunTally(uint64_t seed, int runLimit, bool scripted = false);
    ~RunTally();
    RunTally(const RunTally&) = delete;
    RunTally& operator=(const RunTally&) = delete;

    // Counts the coming frame; false when the process is to stop instead.
    bool BeforeFrame();
    // The process ends: a run still going ends for `reason`.
    void Finish(const std::string& reason);
    int finishedRuns() const { return _finished; }

private:
    CustomMessage::Subscription _onGameStateChange;
    // What a run has made so far.
    struct Score {
        int distance = 0, score = 0, kills = 0, coins = 0, bosses = 0, stage = 0;
    };
    static Score Now();
    static bool StageHasBoss();

    void OnGameStateChange(GameScripts::GameState state);
    static void OnPropertyReport(void* self, GameScripts::TrackingPropertyName name, GameScripts::ModifyType type,
                                 int value);
    // How the run now ending ended: "gameover" once its game-over panel has shown, else `otherwise`.
    std::string Ending(const std::string& otherwise) const { return _gameOver ? "gameover" : otherwise; }
    void StartRun();
    void EndRun(const std::string& reason, const Score& score);

    uint64_t _seed;
    int _runLimit;
    bool _scripted;
    uint64_t _frame = 0, _runStart = 0;
    Score _lastFrame;  // as the last frame left it: a restart has already cleared the counters
    int _finished = 0;
    int _reborns = 0;
    int _deaths = 0;
    int _skillUses = 0;
    bool _running = false;
    bool _gameOver = false;
    bool _sawRun = false;  // a run controller was there last frame
    bool _contentOver = false;
    bool _gameEnded = false;  // the final boss is beaten: the end scene will close the run
};

}  // namespace game
