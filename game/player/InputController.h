#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/Touch.h"
#include "game/core/Callback.h"

namespace GameScripts {

enum class Swipe { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// Turns touches into the run's commands: a jump request for a tap that is not on the interface and lies on
// the jump side of the touch layout (TouchLayout), and the three action commands behind the in-game
// buttons. State is static so readers need no reference.
// On a desktop, Space jumps, A/S/D fire the actions and the left mouse button is a touch; a game
// controller's A jumps and X/Y/B fire the actions.
class InputController : public engine::Component {
public:
    using Command = CustomMessage::Callback<>;

    static inline bool isListenerInput = false;
    static inline Swipe swipeDirection = Swipe::None;
    static inline bool isTouching = false;
    // The pending jump request: set by a new tap, cleared by whoever consumes it.
    static inline bool isTouchBegan = false;
    static inline std::vector<Command> bt0, bt1, bt2;

    static void OnClickBt0() { Run(bt0); }
    static void OnClickBt1() { Run(bt1); }
    static void OnClickBt2() { Run(bt2); }

    // True during exactly the frame in which a jump tap (or Space, or the controller's jump) began,
    // whatever order components update in; false when no InputController is active.
    static bool tapBeganThisFrame();

    engine::Touch t;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static void Run(const std::vector<Command>& commands);
    static bool IsJumpTouch(const engine::Touch& touch, bool overUI);
    static bool JumpBeganThisFrame();
    void TouchRoutine();
    void DesktopRoutine();

    static inline engine::Handle<InputController> _active;
    static inline uint64_t _signalFrame = ~uint64_t{0};
    static inline bool _signal = false;
};

}  // namespace GameScripts
