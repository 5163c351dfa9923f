#include "game/player/InputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/player/TouchLayout.h"

namespace GameScripts {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

namespace {

struct ActionBinding {
    KeyCode key;
    GamepadButton button;
    void (*command)();
};

const ActionBinding kActions[] = {
    {KeyCode::A, GamepadButton::X, &InputController::OnClickBt0},
    {KeyCode::S, GamepadButton::Y, &InputController::OnClickBt1},
    {KeyCode::D, GamepadButton::B, &InputController::OnClickBt2},
};
constexpr KeyCode kJumpKey = KeyCode::Space;
constexpr GamepadButton kJumpButton = GamepadButton::A;

}  // namespace

void InputController::Run(const std::vector<Command>& commands) {
    if (!isListenerInput) return;
    // A command may add or remove commands; the ones present at the call all run.
    auto snapshot = commands;
    for (const Command& c : snapshot)
        if (c.IsAlive()) c();
}

// Off the controls and on the jump side of the chosen layout.
bool InputController::IsJumpTouch(const engine::Touch& touch, bool overUI) {
    return touch.phase == engine::TouchPhase::Began && !overUI && TouchLayout::IsJumpPoint(touch.position);
}

bool InputController::JumpBeganThisFrame() {
    if (Input::GetKeyDown(kJumpKey) || Input::GetButtonDown(kJumpButton)) return true;
    if (Input::IsUIFocused()) return false;
    for (size_t i = 0; i < Input::touchCount(); ++i) {
        const engine::Touch& touch = Input::GetTouch(i);
        if (IsJumpTouch(touch, Input::IsPointerOverUI(touch.position))) return true;
    }
    return false;
}

bool InputController::tapBeganThisFrame() {
    InputController* active = _active.get();
    if (!active || !active->isActiveAndEnabled() || !isListenerInput) return false;
    // Input changes only between frames, so one answer holds for every reader of this frame.
    if (_signalFrame != Input::frame()) {
        _signalFrame = Input::frame();
        _signal = JumpBeganThisFrame();
    }
    return _signal;
}

void InputController::Awake() {
    isListenerInput = true;
    swipeDirection = Swipe::None;
    isTouching = false;
    isTouchBegan = false;
}

void InputController::OnEnable() {
    _active = this;
    _signalFrame = ~uint64_t{0};
}

void InputController::OnDisable() {
    if (_active == this) _active.Reset();
}

void InputController::Update() {
    if (!isListenerInput) return;
    TouchRoutine();
    DesktopRoutine();
}

void InputController::TouchRoutine() {
    if (Input::IsUIFocused()) return;
    for (size_t i = 0; i < Input::touchCount(); ++i) {
        t = Input::GetTouch(i);
        bool overUI = Input::IsPointerOverUI(t.position);
        engine::Log::Debug("tocuh phase {} {}", engine::ToString(t.phase), overUI);
        if (IsJumpTouch(t, overUI)) {
            engine::Log::Debug("Jump");
            isTouchBegan = true;
        }
    }
}

void InputController::DesktopRoutine() {
    // Only sets the request: clearing it here would drop a tap still waiting to be used.
    if (Input::GetKeyDown(kJumpKey) || Input::GetButtonDown(kJumpButton)) isTouchBegan = true;
    for (const ActionBinding& a : kActions)
        if (Input::GetKeyDown(a.key) || Input::GetButtonDown(a.button)) a.command();
    isTouching = Input::GetMouseButton(engine::MouseButton::Left);
}

}  // namespace GameScripts
