/*
 * Counts the runs of an automated session and prints one line of results as each ends. Game-state
 * messages open and close runs, while BeforeFrame moves the frame counter that a run's length is
 * measured by and tells the caller when to stop. Finish closes an open run from outside, under the
 * caller's own reason.
 */
#include "game/scenes/RunTally.h"

#include <cstdio>

#include "game/core/MessageManager.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/skills/PlayerName.h"

namespace game {

namespace {
using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using GameScripts::GameState;
}  // namespace

RunTally::RunTally(uint64_t seed, int runLimit) : _seed(seed), _runLimit(runLimit) {
    MessageManager::AddListener(MessageName::GameStateChange,
                                CustomMessage::Callback<GameState>(this, &RunTally::OnGameStateChange));
}

RunTally::~RunTally() {
    // The callback is bound to this object, so the same pair must come off before it is gone.
    MessageManager::RemoveListener(MessageName::GameStateChange,
                                   CustomMessage::Callback<GameState>(this, &RunTally::OnGameStateChange));
}

bool RunTally::BeforeFrame() {
    // A limit of 0 or less means no limit.
    if (_contentOver || (_runLimit > 0 && _finished >= _runLimit)) return false;
    ++_frame;
    return true;
}

void RunTally::OnGameStateChange(GameState state) {
    switch (state) {
        case GameState::GameStart:
            // A second GameStart during a run must not move its start frame.
            if (!_running) StartRun();
            break;
        case GameState::GameRestart:
            EndRun("restart");
            StartRun();
            break;
        case GameState::PlayerDie: EndRun("death"); break;
        case GameState::AwakeBoss:
            EndRun("content-end");
            _contentOver = true;
            break;
        default: break;
    }
}

void RunTally::StartRun() {
    _running = true;
    _runStart = _frame;
}

void RunTally::Finish(const std::string& reason) { EndRun(reason); }

void RunTally::EndRun(const std::string& reason) {
    // A death followed by a restart counts as one run: PlayerDie closes it, and the restart's
    // EndRun stops here.
    if (!_running) return;
    _running = false;
    ++_finished;
    // Without a run controller the line is still printed, with zeros for its figures.
    const auto* run = GameScripts::GameController::instance.get();
    std::string hero(GameScripts::EnumName(GameScripts::GameManager::CurrentPlayingCharacter()));
    std::printf("autoplay: run %d hero %s seed %llu frames %llu distance %d score %d kills %d coins %d end %s\n",
                _finished, hero.c_str(), static_cast<unsigned long long>(_seed),
                static_cast<unsigned long long>(_frame - _runStart), run ? static_cast<int>(run->metterRun) : 0,
                run ? run->GetTotalScore() : 0, run ? run->unitKillCount + run->trapKillCount : 0,
                run ? run->coinCount : 0, reason.c_str());
    std::fflush(stdout);
}

}  // namespace game
