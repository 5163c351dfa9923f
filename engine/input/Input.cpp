/*
 * Turns SDL events and injected input into one steady snapshot per frame and answers queries from
 * it. ProcessEvent and the Inject calls queue events; BeginFrame applies them, asks whether a
 * capture takes the frame, and calls either the capture listener or the frame listeners. After a
 * capture has had its turn, the key, button, mouse and touch queries see nothing until the next
 * BeginFrame. The state is a single function-local static without locks, so calls belong on one
 * thread.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/ProcessResets.h"
#include "engine/input/InputFrame.h"
#include "engine/input/SdlInputMap.h"

namespace engine {

namespace {

// Ties SDL's device and finger pair to the small id the game sees, from finger down to finger up.
struct FingerKey {
    SDL_TouchID device;
    SDL_FingerID finger;
    int id;
};

struct InputState {
    // Registered once, when the state is first used.
    InputState() { ProcessResets::Add(&Input::Reset); }
    InputFrame frame;
    std::vector<InputEvent> queue, applying;  // `applying` stays readable until the next BeginFrame
    std::vector<FingerKey> fingers;
    std::vector<SDL_GameController*> controllers;
    // Scales finger positions when the event's window cannot be measured.
    Vec2 screenSize{1280, 720};
    uint64_t frameIndex = 0;
    UIQueries ui;
    struct Listener {
        int id, order;
        std::function<void()> call;
    };
    std::vector<Listener> listeners;  // by order
    std::vector<Listener> calling;    // the frame's copy; keeps its room
    InputDevice lastDevice = InputDevice::Touch;
    int nextListenerId = 1;
    std::function<bool()> captureWhen;
    std::function<void()> captureListener;
    bool captured = false;
    bool sealed = false;  // the capture has had the frame: the queries see nothing
    std::vector<int> capturedFingers;  // down on the capturing layer: never the game's, until lifted
    std::vector<size_t> visibleTouches;  // the frame's touches the game may see
};

InputState& S() {
    static InputState state;
    return state;
}

// The frame as the queries see it.
const InputFrame& Current() {
    // An empty frame stands in while sealed, so the single queries need no test of their own.
    static const InputFrame nothing;
    return S().sealed ? nothing : S().frame;
}

bool Captured(const InputState& s, int fingerId) {
    return std::find(s.capturedFingers.begin(), s.capturedFingers.end(), fingerId) != s.capturedFingers.end();
}

// Fingers down while the capture has the input stay its own until they are lifted.
void SortTouches(InputState& s) {
    // A finger is forgotten once its touch has left the frame, which frees the id for a later
    // finger.
    std::erase_if(s.capturedFingers, [&s](int id) {
        for (size_t i = 0; i < s.frame.touchCount(); ++i)
            if (s.frame.GetTouch(i).fingerId == id) return false;
        return true;
    });
    s.visibleTouches.clear();
    for (size_t i = 0; i < s.frame.touchCount(); ++i) {
        const int id = s.frame.GetTouch(i).fingerId;
        // Takes in fingers that were down before the capture began. If finger 1 is held while a
        // capture starts and ends, the game does not see it again until it is lifted and pressed
        // anew.
        if (s.captured && !Captured(s, id)) s.capturedFingers.push_back(id);
        if (!Captured(s, id)) s.visibleTouches.push_back(i);
    }
}

void Queue(InputEvent::Kind kind, int code, Vec2 pos = {}) { S().queue.push_back({kind, code, pos}); }

// An id is taken while its SDL finger is down or its touch is still in the frame, so a new finger
// is not mixed up with one just lifted.
bool IdInUse(int id) {
    const InputState& s = S();
    if (std::any_of(s.fingers.begin(), s.fingers.end(), [id](const FingerKey& f) { return f.id == id; })) return true;
    for (size_t i = 0; i < s.frame.touchCount(); ++i)
        if (s.frame.GetTouch(i).fingerId == id) return true;
    return false;
}

// Small, stable finger ids (1, 2, ...; 0 is the mouse), reused once the lifted finger's touch is gone.
int FingerId(SDL_TouchID device, SDL_FingerID finger, bool allocate) {
    for (const FingerKey& f : S().fingers)
        if (f.device == device && f.finger == finger) return f.id;
    // A move or lift of an unknown finger, such as one held across Reset, gives -1 and is dropped
    // by ProcessFinger.
    if (!allocate) return -1;
    // The lowest free id wins: with 1 and 3 taken, the new finger becomes 2.
    int id = 1;
    while (IdInUse(id)) ++id;
    auto& fingers = S().fingers;
    fingers.push_back({device, finger, id});
    return id;
}

void ReleaseFinger(int id) {
    std::erase_if(S().fingers, [id](const FingerKey& f) { return f.id == id; });
}

// A window's size in points and in drawn pixels; positions are reported in drawn pixels, the space the
// renderer, the camera and the interface work in (they differ on high-density screens).
struct WindowSpace {
    Vec2 points, pixels;
};

std::optional<WindowSpace> SpaceOf(Uint32 windowId) {
    // Without a window there is no result, and the callers fall back: fingers to screenSize, the
    // mouse to its raw position.
    SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!w) return std::nullopt;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_Renderer* r = SDL_GetRenderer(w);
    // Without a usable renderer, points and pixels are taken as equal.
    if (!r || SDL_GetRendererOutputSize(r, &pw, &ph) != 0) pw = ww, ph = wh;
    // Keeps MousePosition from dividing by zero.
    if (ww <= 0 || wh <= 0) return std::nullopt;
    return WindowSpace{{static_cast<float>(ww), static_cast<float>(wh)}, {static_cast<float>(pw), static_cast<float>(ph)}};
}

Vec2 FingerPosition(const SDL_TouchFingerEvent& f) {
    auto space = SpaceOf(f.windowID);
    Vec2 size = space ? space->pixels : S().screenSize;
    // SDL gives finger positions as fractions of the window, so 0.5 across 1280 pixels is 640.
    return {f.x * size.x, f.y * size.y};
}

Vec2 MousePosition(Uint32 windowId, Sint32 x, Sint32 y) {
    Vec2 p{static_cast<float>(x), static_cast<float>(y)};
    auto space = SpaceOf(windowId);
    // In a window 400 points wide and drawn 800 pixels wide, x = 100 becomes 200.
    return space ? Vec2{p.x * space->pixels.x / space->points.x, p.y * space->pixels.y / space->points.y} : p;
}

void ProcessFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse is read as a mouse
    Vec2 pos = FingerPosition(f);
    if (type == SDL_FINGERDOWN) {
        Queue(InputEvent::Kind::TouchDown, FingerId(f.touchId, f.fingerId, true), pos);
        return;
    }
    int id = FingerId(f.touchId, f.fingerId, false);
    if (id < 0) return;
    if (type == SDL_FINGERMOTION) {
        Queue(InputEvent::Kind::TouchMove, id, pos);
    } else {
        Queue(InputEvent::Kind::TouchUp, id, pos);
        // Released after the id has been looked up and its TouchUp queued; the touch itself stays
        // in the frame until BeginFrame applies that event.
        ReleaseFinger(id);
    }
}

void ProcessMouseButton(const SDL_MouseButtonEvent& b, bool down) {
    if (b.which == SDL_TOUCH_MOUSEID) return;  // touches are read as touches
    // Buttons without a mapping are dropped, as are unmapped keys and pad buttons below.
    if (auto button = MapSdlMouseButton(b.button))
        Queue(down ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp, static_cast<int>(*button),
              MousePosition(b.windowID, b.x, b.y));
}

void ProcessWheel(const SDL_MouseWheelEvent& w) {
    if (w.which == SDL_TOUCH_MOUSEID) return;
    // SDL reports reversed values for a flipped wheel; the sign turns them back, so a direction
    // means the same on both settings.
    const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
    Queue(InputEvent::Kind::MouseWheel, 0, Vec2{w.preciseX, w.preciseY} * flip);
}

void ProcessKey(const SDL_KeyboardEvent& k, bool down) {
    // Auto-repeat is dropped, so holding a key queues a single KeyDown.
    if (k.repeat) return;
    if (auto key = MapSdlKey(k.keysym.sym))
        Queue(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, static_cast<int>(*key));
}

void ProcessControllerButton(const SDL_ControllerButtonEvent& b, bool down) {
    if (auto button = MapSdlButton(b.button))
        Queue(down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp, static_cast<int>(*button));
}

void ProcessControllerDevice(const SDL_ControllerDeviceEvent& d, Uint32 type) {
    auto& pads = S().controllers;
    if (type == SDL_CONTROLLERDEVICEADDED) {
        // When a pad is added, which is a device index; when one is removed, it is an instance id,
        // hence the different lookup below.
        if (SDL_GameController* pad = SDL_GameControllerOpen(d.which)) pads.push_back(pad);
        return;
    }
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(d.which);
    if (!pad) return;
    std::erase(pads, pad);
    SDL_GameControllerClose(pad);
    // The last pad unplugged mid-press sends no release: nothing may stay held for ever.
    if (!pads.empty()) return;
    // Pads share one set of buttons, so releases are queued only when no pad is left that might
    // still hold them.
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        if (S().frame.buttons().Held(static_cast<size_t>(b))) Queue(InputEvent::Kind::ButtonUp, b);
}

size_t Code(auto value) { return static_cast<size_t>(value); }

// Presses alone switch the device; releases, moves and the wheel do not. The mouse counts as
// Touch.
std::optional<InputDevice> DeviceOf(InputEvent::Kind kind) {
    switch (kind) {
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::MouseDown: return InputDevice::Touch;
        case InputEvent::Kind::KeyDown: return InputDevice::Keyboard;
        case InputEvent::Kind::ButtonDown: return InputDevice::Controller;
        default: return std::nullopt;
    }
}

}  // namespace

void Input::ProcessEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ProcessFinger(e.tfinger, e.type); break;
        case SDL_MOUSEBUTTONDOWN: ProcessMouseButton(e.button, true); break;
        case SDL_MOUSEBUTTONUP: ProcessMouseButton(e.button, false); break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Queue(InputEvent::Kind::MouseMove, 0, MousePosition(e.motion.windowID, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: ProcessWheel(e.wheel); break;
        case SDL_KEYDOWN: ProcessKey(e.key, true); break;
        case SDL_KEYUP: ProcessKey(e.key, false); break;
        case SDL_CONTROLLERBUTTONDOWN: ProcessControllerButton(e.cbutton, true); break;
        case SDL_CONTROLLERBUTTONUP: ProcessControllerButton(e.cbutton, false); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: ProcessControllerDevice(e.cdevice, e.type); break;
        default: break;
    }
}

void Input::BeginFrame() {
    InputState& s = S();
    // Listeners may queue input (scripted runs); that waits for the next frame.
    s.applying.clear();
    // The queue is empty from here on, and swapping lets both vectors keep their room.
    std::swap(s.queue, s.applying);
    s.frame.Advance(s.applying);
    // With several presses in one frame, the last one decides the device.
    for (const InputEvent& e : s.applying)
        if (auto device = DeviceOf(e.kind)) s.lastDevice = *device;
    ++s.frameIndex;
    // Unsealed before the capture is asked, so that its condition and listener can use the key,
    // button and mouse queries.
    s.sealed = false;
    // Asked once a frame; the answer holds until the next BeginFrame, unless Reset clears it.
    s.captured = s.captureWhen && s.captureWhen();
    SortTouches(s);
    if (s.captured) {
        // Replaces the filtered list by plain indices: three touches give 0, 1, 2.
        s.visibleTouches.resize(s.frame.touchCount());  // the capture sees every finger
        std::iota(s.visibleTouches.begin(), s.visibleTouches.end(), size_t{0});
        if (s.captureListener) s.captureListener();
        // Sealed after the listener has read the input. The frame listeners are not called in a
        // captured frame.
        s.sealed = true;
        return;
    }
    // Called from a copy, as a listener may add or remove listeners.
    s.calling.assign(s.listeners.begin(), s.listeners.end());
    // A listener removed by an earlier one is still called this time, as the copy holds it.
    for (auto& listener : s.calling) listener.call();
    s.calling.clear();
}

// Clears input but keeps what was set up: listeners, capture, interface queries, open controllers
// and screen size. The frame index runs on.
void Input::Reset() {
    InputState& s = S();
    s.frame.Clear();
    s.queue.clear();
    s.applying.clear();
    s.fingers.clear();
    s.captured = s.sealed = false;
    s.capturedFingers.clear();
    s.visibleTouches.clear();
    s.lastDevice = InputDevice::Touch;
}

// An empty condition turns capturing off; the listener may be empty too.
void Input::SetCapture(std::function<bool()> when, std::function<void()> listener) {
    S().captureWhen = std::move(when);
    S().captureListener = std::move(listener);
}

bool Input::captured() { return S().captured; }

uint64_t Input::frame() { return S().frameIndex; }
void Input::SetScreenSize(Vec2 size) { S().screenSize = size; }

size_t Input::touchCount() { return S().sealed ? 0 : S().visibleTouches.size(); }
// i counts visible touches and must be below touchCount(), as it is not checked. With touches 0
// and 2 visible, GetTouch(1) returns the frame's touch 2.
const Touch& Input::GetTouch(size_t i) { return S().frame.GetTouch(S().visibleTouches[i]); }

bool Input::GetKey(KeyCode key) { return Current().keys().Held(Code(key)); }
bool Input::GetKeyDown(KeyCode key) { return Current().keys().Down(Code(key)); }
bool Input::GetKeyUp(KeyCode key) { return Current().keys().Up(Code(key)); }
bool Input::GetButton(GamepadButton b) { return Current().buttons().Held(Code(b)); }
bool Input::GetButtonDown(GamepadButton b) { return Current().buttons().Down(Code(b)); }
bool Input::GetButtonUp(GamepadButton b) { return Current().buttons().Up(Code(b)); }
bool Input::GetMouseButton(MouseButton b) { return Current().mouse().Held(Code(b)); }
bool Input::GetMouseButtonDown(MouseButton b) { return Current().mouse().Down(Code(b)); }
bool Input::GetMouseButtonUp(MouseButton b) { return Current().mouse().Up(Code(b)); }
Vec2 Input::mousePosition() { return Current().mousePosition(); }
Vec2 Input::mouseWheel() { return Current().mouseWheel(); }
InputDevice Input::lastDevice() { return S().lastDevice; }
// Built on the queries above, so it is false while a capture has the frame.
bool Input::GetBackDown() {
    return GetKeyDown(KeyCode::Escape) || GetButtonDown(GamepadButton::Back) || GetButtonDown(GamepadButton::B);
}

// The id is used as given and not entered in the finger table, so the caller must choose one that
// no real finger holds.
void Input::InjectTouchBegin(int fingerId, Vec2 p) { Queue(InputEvent::Kind::TouchDown, fingerId, p); }
void Input::InjectTouchMove(int fingerId, Vec2 p) { Queue(InputEvent::Kind::TouchMove, fingerId, p); }
void Input::InjectTouchEnd(int fingerId, Vec2 p) { Queue(InputEvent::Kind::TouchUp, fingerId, p); }
void Input::InjectTouchCancel(int fingerId, Vec2 p) { Queue(InputEvent::Kind::TouchCancel, fingerId, p); }
void Input::InjectKeyDown(KeyCode key) { Queue(InputEvent::Kind::KeyDown, static_cast<int>(key)); }
void Input::InjectKeyUp(KeyCode key) { Queue(InputEvent::Kind::KeyUp, static_cast<int>(key)); }
void Input::InjectButtonDown(GamepadButton b) { Queue(InputEvent::Kind::ButtonDown, static_cast<int>(b)); }
void Input::InjectButtonUp(GamepadButton b) { Queue(InputEvent::Kind::ButtonUp, static_cast<int>(b)); }
void Input::InjectMouseDown(MouseButton b, Vec2 p) { Queue(InputEvent::Kind::MouseDown, static_cast<int>(b), p); }
void Input::InjectMouseUp(MouseButton b, Vec2 p) { Queue(InputEvent::Kind::MouseUp, static_cast<int>(b), p); }
void Input::InjectMouseMove(Vec2 p) { Queue(InputEvent::Kind::MouseMove, 0, p); }
void Input::InjectMouseWheel(Vec2 notches) { Queue(InputEvent::Kind::MouseWheel, 0, notches); }

void Input::Inject(const InputEvent& e) { S().queue.push_back(e); }
// The events as applied, captured or not; the next BeginFrame overwrites them.
const std::vector<InputEvent>& Input::frameEvents() { return S().applying; }

void Input::SetUIQueries(UIQueries queries) { S().ui = std::move(queries); }
// Without a query set, the answer is false.
bool Input::IsPointerOverUI(Vec2 p) { return S().ui.isPointerOverUI && S().ui.isPointerOverUI(p); }
bool Input::IsUIFocused() { return S().ui.hasFocus && S().ui.hasFocus(); }

int Input::AddFrameListener(std::function<void()> listener, int order) {
    InputState& s = S();
    // Finds the place after listeners of equal order, so these run in the order they were added:
    // with orders 0, 10, 10, a new 10 goes last and a 5 goes second.
    auto at = std::upper_bound(s.listeners.begin(), s.listeners.end(), order,
                               [](int o, const InputState::Listener& l) { return o < l.order; });
    s.listeners.insert(at, {s.nextListenerId, order, std::move(listener)});
    return s.nextListenerId++;
}

// An unknown id changes nothing.
void Input::RemoveFrameListener(int id) {
    std::erase_if(S().listeners, [id](const auto& l) { return l.id == id; });
}

}  // namespace engine
