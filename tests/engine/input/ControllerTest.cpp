/*
 * Drives the input layer with a virtual SDL pad instead of injected calls, so the whole path from
 * device to button state is tested. SetUp attaches the pad and lets the input layer open it; Press
 * then changes a button and Pump carries the resulting events into a new input frame. SDL and
 * Input both keep global state, so TearDown undoes things in the reverse order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// A game controller as SDL sees a plugged-in pad: a virtual joystick with the standard layout, whose events
// reach the input layer the way the main loop hands them over.
struct ControllerTest : ::testing::Test {
    void SetUp() override {
        Input::Reset();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc{};
        // SDL refuses a description whose version does not match.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.name = "Test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        // Delivers the event that announces the pad, on which the input layer opens it. SDL finds
        // a joystick by its instance id only once it is open, so the lookup below has to come
        // after this.
        Pump();
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick, nullptr) << "the input layer opened the pad when it was added";
    }
    void TearDown() override {
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        // The removal has to reach the input layer while the controller subsystem is still
        // running.
        Pump();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        Input::Reset();
    }
    // The main loop's event pump, then a frame.
    static void Pump() {
        // A virtual button becomes an event when SDL updates its devices. The events must be
        // handed over before BeginFrame, which turns what has arrived into the state of the new
        // frame.
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) Input::ProcessEvent(e);
        Input::BeginFrame();
    }
    // The controller button serves directly as the joystick's button number, which works because
    // the virtual pad has the standard layout.
    void Press(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
        Pump();
    }

    int device = -1;
    // Opened by the input layer and merely borrowed here, so the fixture does not close it.
    SDL_Joystick* joystick = nullptr;
};

TEST_F(ControllerTest, APadsButtonsArriveInTheStandardLayoutAndMakeItTheLastDevice) {
    // Plugging in a pad is not yet using it: Touch stays the last device until a button is
    // pressed.
    EXPECT_EQ(Input::lastDevice(), InputDevice::Touch);
    struct Case {
        SDL_GameControllerButton sdl;
        GamepadButton button;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, GamepadButton::A},
                          {SDL_CONTROLLER_BUTTON_X, GamepadButton::X},
                          {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
                          {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DPadDown}};
    for (const Case& c : cases) {
        Press(c.sdl, true);
        EXPECT_TRUE(Input::GetButtonDown(c.button)) << static_cast<int>(c.button);
        EXPECT_EQ(Input::lastDevice(), InputDevice::Controller);
        // Nothing has changed on the pad, so this is simply the next frame.
        Pump();
        EXPECT_FALSE(Input::GetButtonDown(c.button)) << "down for one frame";
        EXPECT_TRUE(Input::GetButton(c.button)) << "then held";
        Press(c.sdl, false);
        EXPECT_TRUE(Input::GetButtonUp(c.button));
    }
    Input::InjectKeyDown(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_EQ(Input::lastDevice(), InputDevice::Keyboard);
    Input::InjectTouchBegin(1, {10, 10});
    Input::BeginFrame();
    EXPECT_EQ(Input::lastDevice(), InputDevice::Touch);
}

TEST_F(ControllerTest, BAndBackAreTheBackKey) {
    for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK}) {
        Press(b, true);
        EXPECT_TRUE(Input::GetBackDown());
        Press(b, false);
        // Back is reported for the press alone, and letting go does not count as another.
        EXPECT_FALSE(Input::GetBackDown());
    }
    Press(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_FALSE(Input::GetBackDown()) << "A confirms, it is no Back";
}

TEST_F(ControllerTest, AnUnpluggedPadLeavesNothingHeld) {
    Press(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(Input::GetButton(GamepadButton::A));
    SDL_JoystickDetachVirtual(device);
    // Tells TearDown that the pad is already detached.
    device = -1;
    Pump();
    EXPECT_FALSE(Input::GetButton(GamepadButton::A)) << "released with the pad";
}

}  // namespace
