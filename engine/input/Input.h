#pragma once
#include <functional>

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

// What the input layer needs to know from the interface layer, which registers it.
struct UIQueries {
    std::function<bool(Vec2 screenPos)> isPointerOverUI;  // any raycast target under the point
    std::function<bool()> hasFocus;                      // a control holds the input focus
};

// The device state of the current frame. The app loop feeds every SDL event to ProcessEvent and calls
// BeginFrame once before running the frame; tests and scripted runs queue events with the Inject calls.
// Events take effect at the next BeginFrame, in the order they were queued.
class Input {
public:
    static void ProcessEvent(const SDL_Event& e);
    static void BeginFrame();
    // Forgets every device state and queued event (listeners and UI queries stay).
    static void Reset();
    // Frames begun so far; a signal "this frame" can be cached against it.
    static uint64_t frame();

    // Positions are in the window's drawn pixels (the render target's), origin top-left.
    // The screen size places finger events whose window cannot be found.
    static void SetScreenSize(Vec2 size);

    static size_t touchCount();
    static const Touch& GetTouch(size_t i);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetButton(GamepadButton button);
    static bool GetButtonDown(GamepadButton button);
    static bool GetButtonUp(GamepadButton button);
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vec2 mousePosition();
    // How far the mouse wheel turned this frame, in notches: y away from the user (up), x to the right.
    static Vec2 mouseWheel();
    // The kind of device the player pressed last (a touch or the mouse is Touch); Touch before any press.
    static InputDevice lastDevice();
    // Escape on a keyboard, the Back key of a phone, the Back or B button of a controller.
    static bool GetBackDown();

    static void InjectTouchBegin(int fingerId, Vec2 screenPos);
    static void InjectTouchMove(int fingerId, Vec2 screenPos);
    static void InjectTouchEnd(int fingerId, Vec2 screenPos);
    static void InjectTouchCancel(int fingerId, Vec2 screenPos);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectButtonDown(GamepadButton button);
    static void InjectButtonUp(GamepadButton button);
    static void InjectMouseDown(MouseButton button, Vec2 screenPos);
    static void InjectMouseUp(MouseButton button, Vec2 screenPos);
    static void InjectMouseMove(Vec2 screenPos);
    static void InjectMouseWheel(Vec2 notches);
    // Queues one raw change as it came (a recorded one being played back).
    static void Inject(const InputEvent& event);
    // The raw changes the latest BeginFrame applied, in order, whatever queued them (for recording runs).
    static const std::vector<InputEvent>& frameEvents();

    static void SetUIQueries(UIQueries queries);
    static bool IsPointerOverUI(Vec2 screenPos);
    static bool IsUIFocused();

    // Called at the end of every BeginFrame, after the new state is in place (the interface layer
    // dispatches its pointer events here, before any component updates). Listeners run by increasing
    // `order`, equal orders in the order they were added: what reads the interface's answers for the frame
    // (which touch landed on a control) comes after the interface.
    static constexpr int kInterfaceOrder = 0;
    static int AddFrameListener(std::function<void()> listener, int order = kInterfaceOrder);
    static void RemoveFrameListener(int id);

    // A full-screen layer over the game (an advert). When `when` holds as a frame begins, that frame's input
    // goes to `listener` alone: the frame listeners are not called and, once it has run, every query above
    // answers as if no device were touched. Tapping the layer's close button is not also a tap on the game.
    static void SetCapture(std::function<bool()> when, std::function<void()> listener);
    // The latest frame's input went to the capture.
    static bool captured();
};

}  // namespace engine
