#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Touch.h"
#include "game/core/Callback.h"
#include "game/player/HeroCommand.h"
#include "game/player/KeyBindings.h"

namespace GameScripts {

enum class Swipe { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// Builds the frame's HeroCommand while it is enabled: a jump for a new touch that is not on the interface and
// lies on the jump side of the touch layout (TouchLayout), for
// the jump key or the controller's A; the three actions from their keys, the controller and the on-screen
// buttons; Back. It is built as each frame's input begins, after the interface has had the touches and
// before any component updates, so every reader sees the same command whatever order they were made in;
// the actions' commands (bt0, bt1, bt2, the skill system's) run then.
class InputController : public engine::Component {
public:
    using Command = CustomMessage::Callback<>;

    static inline bool isListenerInput = false;
    static inline Swipe swipeDirection = Swipe::None;
    static inline bool isTouching = false;  // the left mouse button is held
    static inline std::vector<Command> bt0, bt1, bt2;

    // Run the commands behind an action button at once (the tutorial's own buttons, tests).
    static void OnClickBt0() { Run(bt0); }
    static void OnClickBt1() { Run(bt1); }
    static void OnClickBt2() { Run(bt2); }
    // An on-screen button (or the bot, through it) pressed the action: it joins this frame's command if that
    // is still being built, else the next one's.
    static void Press(HeroAction action);

    // This frame's command; an empty one when no InputController is enabled.
    static const HeroCommand& command();

    engine::Touch t;

    InputController() { _wantsUpdate = false; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Run(const std::vector<Command>& commands);
    static void RunAction(size_t action);
    static bool IsJumpTouch(const engine::Touch& touch, bool overUI);
    void BuildCommand();
    void TouchRoutine(HeroCommand& command);
    static void DesktopRoutine(HeroCommand& command);

    int _frameListener = 0;
    static inline HeroCommand _command;
    static inline uint64_t _commandFrame = ~uint64_t{0};
    static inline std::array<bool, HeroCommand::kActions> _pressed{};
};

}  // namespace GameScripts
