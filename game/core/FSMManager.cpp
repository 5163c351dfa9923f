/*
 * Runs the hooks of a state change in order: OnExit on the old state, then the pointers move, then
 * OnEnter, which therefore already sees the new state as current.
 */
#include "game/core/FSMManager.h"

namespace game {

void FSMManager::EnterState(IState* newState) {
    currentState = newState;
    if (currentState) currentState->OnEnter();
}

void FSMManager::ChangeState(IState* newState) {
    if (newState == currentState) return;
    if (currentState) currentState->OnExit();
    previousState = currentState;
    currentState = newState;
    if (newState) newState->OnEnter();
}

void FSMManager::ChangeState(IState* newState, IState* next) {
    // Stored first, so the OnEnter of `newState` can already call GoToNextState.
    nextState = next;
    ChangeState(newState);
}

void FSMManager::GoToNextState() {
    if (nextState) ChangeState(nextState);
}

void FSMManager::GoToPreviouseState() {
    // The state being left becomes the previous one, so repeated calls switch between the same two
    // states.
    if (previousState) ChangeState(previousState);
}

void FSMManager::OnUpdate() {
    if (currentState) currentState->OnUpdate();
}

}  // namespace game
