#pragma once

namespace game {

// One state of a state machine: entered, updated each frame while current, exited.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

}  // namespace game
