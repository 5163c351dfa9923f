#pragma once

namespace GameScripts {

// The game states carried by MessageName::GameStateChange.
enum class GameState : int {
    GameStart = 0,
    GameRestart = 1,
    StartBossBattle = 2,
    AwakeBoss = 3,
    PlayerDie = 4,
    PlayerReborn = 5,
    KilledBoss = 6,
    ComeInPortal = 7,
    ComeOutPortal = 8,
    SwitchStage = 9,
    BossExplose = 10,
    ClearStage = 11,
    GameEnd = 12,
};

}  // namespace GameScripts
