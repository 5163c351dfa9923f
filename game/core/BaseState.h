#pragma once
#include "game/core/IState.h"

namespace game {

// A state whose hooks do nothing; concrete states override what they need.
class BaseState : public IState {
public:
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
};

}  // namespace game
