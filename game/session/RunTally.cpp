/*
 * Follows runs from two sides. Game state messages start runs, count deaths and rebirths and note
 * a restart or the final victory, while BeforeFrame, called ahead of a frame, polls for the
 * game-over panel and for the run controller going away. Both lead to EndRun, which prints the
 * line. BeforeFrame also keeps a snapshot of the score, because some ends are noticed when the
 * live counters are already gone.
 */
#include "game/session/RunTally.h"

#include <cstdio>

#include "game/core/MessageManager.h"
#include "engine/core/World.h"
#include "game/run/GameController.h"
#include "game/run/LevelManager.h"
#include "game/run/GameManager.h"
#include "game/core/PlayerName.h"
#include "game/ui/ingame/GamePlayUIController.h"

namespace game {

namespace {
using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using GameScripts::GameState;
}  // namespace

RunTally::RunTally(uint64_t seed, int runLimit, bool scripted)
    : _seed(seed), _runLimit(runLimit), _scripted(scripted) {
    _onGameStateChange = MessageManager::Subscribe(
        MessageName::GameStateChange, CustomMessage::Callback<GameState>(this, &RunTally::OnGameStateChange));
    GameScripts::QuestManager::modifyPropertyValue->Add(this, &RunTally::OnPropertyReport);
}

RunTally::~RunTally() { GameScripts::QuestManager::modifyPropertyValue->Remove(this, &RunTally::OnPropertyReport); }

bool RunTally::BeforeFrame() {
    // The end scene closes the run: its counters went with the run controller.
    if (_running && _gameEnded && !GameScripts::GameController::instance) {
        // This comes before the check for a vanished controller below, so a won run is reported as
        // "game-end" and not as "menu".
        EndRun("game-end", _lastFrame);
        _contentOver = true;
    }
    if (_contentOver || (_runLimit > 0 && _finished >= _runLimit)) return false;
    const auto* ui = GameScripts::GamePlayUIController::instance.get();
    // The flag stays set until StartRun, so the reason survives the panel being closed before the
    // run ends.
    if (ui && ui->pnlGameOver && ui->pnlGameOver->isShowing()) _gameOver = true;
    bool run = GameScripts::GameController::instance != nullptr;
    // If a restart message or the end scene has already closed the run, EndRun returns at once and
    // nothing is counted twice.
    if (_sawRun && !run) EndRun(Ending("menu"), _lastFrame);  // the run was left: to the menu or a new run
    _sawRun = run;
    // Asked again because the EndRun just above may have reached the limit.
    if (_runLimit > 0 && _finished >= _runLimit) return false;
    _lastFrame = Now();
    ++_frame;
    return true;
}

RunTally::Score RunTally::Now() {
    const auto* run = GameScripts::GameController::instance.get();
    if (!run) return {};
    // The level counts from 0 and the printed stage from 1, so level 2 is reported as stage 3.
    return {static_cast<int>(run->metterRun), run->GetTotalScore(), run->unitKillCount + run->trapKillCount,
            run->coinCount, run->bossKillCount, run->level + 1};
}

void RunTally::OnPropertyReport(void* self, GameScripts::TrackingPropertyName name, GameScripts::ModifyType type,
                                int value) {
    if (name == GameScripts::TrackingPropertyName::UsingSkillCount && type == GameScripts::ModifyType::ADD)
        static_cast<RunTally*>(self)->_skillUses += value;
}

void RunTally::OnGameStateChange(GameState state) {
    switch (state) {
        case GameState::GameStart:
            if (!_running) StartRun();
            break;
        case GameState::GameRestart:
            // The old run has to be closed before StartRun, which clears the game-over flag and
            // the tallies that the printed line reads.
            EndRun(Ending("restart"), _lastFrame);
            if (_runLimit == 0 || _finished < _runLimit) StartRun();  // past the limit the process is stopping
            break;
        case GameState::PlayerReborn: ++_reborns; break;
        case GameState::PlayerDie: ++_deaths; break;
        case GameState::AwakeBoss:
            // A stage whose boss is not built yet cannot be passed.
            if (_scripted || StageHasBoss()) break;
            // The run is still there, so its live counters are read; the flag below makes the next
            // BeforeFrame return false.
            EndRun("content-end", Now());
            _contentOver = true;
            break;
        case GameState::GameEnd: _gameEnded = true; break;
        default: break;
    }
}

bool RunTally::StageHasBoss() {
    auto* level = engine::World::Get().FindObjectOfType<GameScripts::LevelManager>();
    return level && level->boss;
}

void RunTally::StartRun() {
    _running = true;
    _gameEnded = false;
    _gameOver = false;
    _reborns = 0;
    _deaths = 0;
    _skillUses = 0;
    // The length is a difference of frame counts: started at 100 and ended at 340, a run prints
    // 240 frames.
    _runStart = _frame;
}

void RunTally::Finish(const std::string& reason) { EndRun(reason, Now()); }

void RunTally::EndRun(const std::string& reason, const Score& s) {
    if (!_running) return;
    _running = false;
    ++_finished;
    std::string hero(GameScripts::EnumName(GameScripts::GameManager::CurrentPlayingCharacter()));
    std::printf(
        "autoplay: run %d hero %s seed %llu frames %llu distance %d score %d kills %d coins %d end %s reborn %d "
        "deaths %d bosses %d skills %d stage %d\n",
        _finished, hero.c_str(), static_cast<unsigned long long>(_seed),
        static_cast<unsigned long long>(_frame - _runStart), s.distance, s.score, s.kills, s.coins, reason.c_str(),
        _reborns, _deaths, s.bosses, _skillUses, s.stage);
    std::fflush(stdout);
}

}  // namespace game
