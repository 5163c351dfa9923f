/*
 * Checks how events become the input state that a frame sees. Calls to ProcessEvent and the Inject
 * functions only queue input; BeginFrame then works it into touches, keys and buttons, and the
 * queries answer for that frame until the next BeginFrame. A test therefore queues, begins a frame
 * and looks, over and over. The state is global, so SetUp resets it and fixes a screen size.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"

using namespace engine;

namespace {

struct InputTest : ::testing::Test {
    void SetUp() override {
        Input::Reset();
        Input::SetScreenSize({1000, 500});
    }
    // The interface callbacks are global too, and are taken out here so that the next test starts
    // without any.
    void TearDown() override { Input::SetUIQueries({}); }

    // The phases in the order of the touch list, so one comparison checks both their number and
    // their values.
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (size_t i = 0; i < Input::touchCount(); ++i) out.push_back(Input::GetTouch(i).phase);
        return out;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1. The default device is
    // just an ordinary one, different from SDL_MOUSE_TOUCHID, which marks touches that SDL makes
    // from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A repeat other than 0 marks the presses a keyboard sends by itself while a key is held down.
    static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
};

using P = TouchPhase;

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
    Input::InjectTouchBegin(3, {10, 20});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Began});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Stationary});
    Input::InjectTouchMove(3, {15, 20});
    Input::InjectTouchMove(3, {18, 24});
    Input::BeginFrame();
    ASSERT_EQ(Phases(), std::vector<P>{P::Moved});
    // Both moves fall into one frame and are merged: the change is measured from the last frame's
    // (10, 20) to (18, 24), which gives (8, 4), and not from the point in between.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{8, 4}));
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{18, 24}));
    Input::InjectTouchEnd(3, {18, 24});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
    // An ended touch stays in the list for the one frame that reports it, and is gone in the next.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0u);
}

TEST_F(InputTest, TapWithinOneFrameStillBeginsThenEndsNextFrame) {
    Input::InjectTouchBegin(1, {5, 5});
    // The end arrives before any frame has shown the beginning. It is held over by one frame, as
    // otherwise code that looks once per frame would miss the tap.
    Input::InjectTouchEnd(1, {5, 5});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Began});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
    Input::BeginFrame();
    EXPECT_TRUE(Phases().empty());
}

TEST_F(InputTest, KeysReportDownHeldUpAndAQuickTapIsNotLost) {
    Input::InjectKeyDown(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::InjectKeyUp(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));

    Input::InjectKeyDown(KeyCode::A);
    // As with the quick touch, the release waits a frame: the first frame reports down, the second
    // up.
    Input::InjectKeyUp(KeyCode::A);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

TEST_F(InputTest, SdlKeysMapAndRepeatsDoNotPressAgain) {
    Input::ProcessEvent(Key(SDL_KEYDOWN, SDLK_d));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    Input::ProcessEvent(Key(SDL_KEYDOWN, SDLK_d, 1));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    // The repeat does not count as a new press, but the key is still held.
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
}

TEST_F(InputTest, EscapePhoneBackAndControllerBackAreTheBackKey) {
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        // Without this the key of the previous round would still be down.
        Input::Reset();
        Input::ProcessEvent(Key(SDL_KEYDOWN, sym));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetBackDown()) << sym;
    }
    Input::Reset();
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_BACK;
    // No pad is attached in this test; the event alone is enough to press the button.
    Input::ProcessEvent(e);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackDown());
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::Back));
}

TEST_F(InputTest, FingersArePlacedOnTheScreenAndGetSmallReusedIds) {
    Input::ProcessEvent(Finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f));
    Input::ProcessEvent(Finger(SDL_FINGERDOWN, 901, 0.1f, 0.2f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2u);
    // Half of the 1000 by 500 screen gives (500, 250).
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{500, 250}));
    // SDL's finger numbers are replaced by small ones that count from 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    Input::ProcessEvent(Finger(SDL_FINGERUP, 900, 0.5f, 0.5f));
    Input::ProcessEvent(Finger(SDL_FINGERDOWN, 902, 0.9f, 0.9f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 3u);
    EXPECT_EQ(Input::GetTouch(0).phase, P::Ended);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 3);  // id 1 still belongs to the touch that is ending
    // Drops the ended touch, which sets id 1 free for the next finger.
    Input::BeginFrame();
    Input::ProcessEvent(Finger(SDL_FINGERDOWN, 903, 0.9f, 0.9f));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 3u);
    // The new finger gets id 1 but stands last, behind ids 2 and 3, so the list follows arrival
    // and not the ids.
    EXPECT_EQ(Input::GetTouch(2).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(2).phase, P::Began);
}

TEST_F(InputTest, MouseIsOneTouchAndSyntheticDuplicatesAreIgnored) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 40;
    down.button.y = 60;
    // The mouse position is already in pixels and is taken as it is, unlike a finger's fractions.
    Input::ProcessEvent(down);
    Input::ProcessEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // SDL's copy of the mouse
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1u);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{40, 60}));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));

    Input::Reset();
    SDL_Event fromTouch = down;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger
    Input::ProcessEvent(fromTouch);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0u);
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));

    // The right button has a state of its own but makes no touch; that is left to the left button.
    Input::InjectMouseDown(MouseButton::Right, {1, 1});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0u);
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
}

TEST_F(InputTest, MouseDragMovesItsTouchOnlyWhileHeld) {
    // Moving the mouse with no button down makes no touch.
    Input::InjectMouseMove({5, 5});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0u);
    Input::InjectMouseDown(MouseButton::Left, {5, 5});
    Input::BeginFrame();
    Input::InjectMouseMove({25, 5});
    Input::BeginFrame();
    ASSERT_EQ(Phases(), std::vector<P>{P::Moved});
    // From x 5 to x 25 is a change of 20.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 0}));
    Input::InjectMouseUp(MouseButton::Left, {25, 5});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<P>{P::Ended});
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
}

TEST_F(InputTest, InputQueuedByAFrameListenerWaitsForTheNextFrame) {
    bool queued = false;
    // Listeners run inside BeginFrame. What they queue must not slip into the frame being built,
    // so the key is still up after the first call and goes down in the second. The flag keeps the
    // listener from queuing the key again.
    int id = Input::AddFrameListener([&] {
        if (!queued) Input::InjectKeyDown(KeyCode::S);
        queued = true;
    });
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
    // The listener refers to a local variable, so it must be removed before the test returns.
    Input::RemoveFrameListener(id);
}

TEST_F(InputTest, UiQueriesAnswerFalseUntilTheInterfaceRegisters) {
    EXPECT_FALSE(Input::IsPointerOverUI({1, 1}));
    EXPECT_FALSE(Input::IsUIFocused());
    Input::SetUIQueries({[](Vec2 p) { return p.x < 100; }, [] { return true; }});
    // The registered function says yes for x below 100, so 50 is over the interface and 150 is
    // not.
    EXPECT_TRUE(Input::IsPointerOverUI({50, 1}));
    EXPECT_FALSE(Input::IsPointerOverUI({150, 1}));
    EXPECT_TRUE(Input::IsUIFocused());
}

}  // namespace
