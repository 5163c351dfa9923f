#pragma once
#include "game/core/IState.h"

namespace game {

// A minimal state machine: the current state plus a remembered next and previous one.
// It does not own its states; the owner keeps them for its whole life.
class FSMManager {
public:
    IState* currentState = nullptr;
    IState* nextState = nullptr;
    IState* previousState = nullptr;

    // Jumps to `newState` without exiting the current one or touching previousState.
    void EnterState(IState* newState);
    // Exits the current state, remembers it as previous, then enters `newState`; a no-op when it is current.
    void ChangeState(IState* newState);
    void ChangeState(IState* newState, IState* next);
    void GoToNextState();
    void GoToPreviouseState();
    void OnUpdate();
};

}  // namespace game
