#include "game/player/InputController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/player/TouchLayout.h"
#include "engine/ui/FocusNavigation.h"

namespace GameScripts {

using engine::GamepadButton;
using engine::Input;

namespace {

// After the interface: a touch that landed on a control is the control's.
constexpr int kCommandOrder = Input::kInterfaceOrder + 1;

constexpr std::array<HeroAction, HeroCommand::kActions> kActionOrder = {HeroAction::BaseAttack, HeroAction::Skill1,
                                                                        HeroAction::Skill2};

bool PressedDown(HeroAction action, bool padFree) {
    return Input::GetKeyDown(KeyBindings::Key(action)) || (padFree && Input::GetButtonDown(KeyBindings::Button(action)));
}

bool Held(HeroAction action, bool padFree) {
    return Input::GetKey(KeyBindings::Key(action)) || (padFree && Input::GetButton(KeyBindings::Button(action)));
}

}  // namespace

void InputController::Run(const std::vector<Command>& commands) {
    if (!isListenerInput) return;
    // A command may add or remove commands; the ones present at the call all run.
    auto snapshot = commands;
    for (const Command& c : snapshot)
        if (c.IsAlive()) c();
}

void InputController::RunAction(size_t action) {
    if (action == 0) OnClickBt0();
    if (action == 1) OnClickBt1();
    if (action == 2) OnClickBt2();
}

void InputController::Press(HeroAction action) {
    for (size_t i = 0; i < kActionOrder.size(); ++i)
        if (kActionOrder[i] == action) _pressed[i] = true;
}

const HeroCommand& InputController::command() {
    static const HeroCommand none;
    return _commandFrame == Input::frame() ? _command : none;
}

bool InputController::IsJumpTouch(const engine::Touch& touch, bool overUI) {
    return touch.phase == engine::TouchPhase::Began && !overUI && TouchLayout::IsJumpPoint(touch.position);
}

void InputController::Awake() {
    isListenerInput = true;
    swipeDirection = Swipe::None;
    isTouching = false;
}

void InputController::OnEnable() {
    _pressed = {};
    _frameListener = Input::AddFrameListener([this] { BuildCommand(); }, kCommandOrder);
}

void InputController::OnDisable() {
    Input::RemoveFrameListener(_frameListener);
    _frameListener = 0;
    _commandFrame = ~uint64_t{0};
}

void InputController::BuildCommand() {
    HeroCommand built;
    if (isListenerInput) {
        TouchRoutine(built);
        DesktopRoutine(built);
        for (size_t i = 0; i < built.actions.size(); ++i) built.actions[i] = built.actions[i] || _pressed[i];
    }
    _pressed = {};
    _command = built;
    _commandFrame = Input::frame();
    for (size_t i = 0; i < built.actions.size(); ++i)
        if (built.actions[i]) RunAction(i);
}

void InputController::TouchRoutine(HeroCommand& command) {
    if (Input::IsUIFocused()) return;
    for (size_t i = 0; i < Input::touchCount(); ++i) {
        t = Input::GetTouch(i);
        bool overUI = Input::IsPointerOverUI(t.position);
        engine::Log::Debug("tocuh phase {} {}", engine::ToString(t.phase), overUI);
        if (IsJumpTouch(t, overUI)) {
            engine::Log::Debug("Jump");
            command.jumpBegan = true;
        }
        if (!overUI && t.phase != engine::TouchPhase::Ended && t.phase != engine::TouchPhase::Canceled)
            command.jumpPressed = true;
    }
}

void InputController::DesktopRoutine(HeroCommand& command) {
    // While the player moves through a menu with the controller, its A and the rest are the menu's.
    const bool padFree = !engine::FocusNavigation::Get().selected();
    command.jumpBegan = command.jumpBegan || PressedDown(HeroAction::Jump, padFree);
    command.jumpPressed = command.jumpPressed || Held(HeroAction::Jump, padFree);
    for (size_t i = 0; i < kActionOrder.size(); ++i) command.actions[i] = PressedDown(kActionOrder[i], padFree);
    command.back = Input::GetBackDown();
    isTouching = Input::GetMouseButton(engine::MouseButton::Left);
}

}  // namespace GameScripts
