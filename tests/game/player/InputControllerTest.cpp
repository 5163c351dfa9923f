#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/player/InputController.h"

using namespace engine;
using GameScripts::InputController;

namespace {

// Records the one-frame tap signal as seen from its own Update.
struct TapFollower : Component {
    std::vector<bool> seen;
    void Update() override { seen.push_back(InputController::tapBeganThisFrame()); }
};

struct Counter : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Fire() { log->push_back(name); }
};

struct InputControllerTest : ::testing::Test {
    Rect uiButton{0, 0, 100, 100};  // stands in for a pause or skill button
    bool uiFocused = false;

    void SetUp() override {
        World::Get().Reset();
        Input::Reset();
        Input::SetUIQueries({[this](Vec2 p) { return uiButton.Contains(p); }, [this] { return uiFocused; }});
        InputController::bt0.clear();
        InputController::bt1.clear();
        InputController::bt2.clear();
        InputController::isTouchBegan = true;  // left over from an earlier run: creation must clear it
        controller = GameObject::Create("Input")->AddComponent<InputController>();
    }
    void TearDown() override {
        Input::SetUIQueries({});
        World::Get().Reset();
    }
    static void Frame() {
        Input::BeginFrame();
        World::Get().Frame(1.f / 60.f);
    }
    static void Tap(int finger, Vec2 p) {
        Input::InjectTouchBegin(finger, p);
        Input::InjectTouchEnd(finger, p);
    }

    InputController* controller = nullptr;
};

TEST_F(InputControllerTest, CreationResetsTheSharedState) {
    EXPECT_TRUE(InputController::isListenerInput);
    EXPECT_FALSE(InputController::isTouchBegan);
    EXPECT_FALSE(InputController::isTouching);
    EXPECT_EQ(InputController::swipeDirection, GameScripts::Swipe::None);
}

TEST_F(InputControllerTest, OnlyANewTouchOffTheInterfaceRequestsAJump) {
    Input::InjectTouchBegin(1, {50, 50});  // on the button
    Frame();
    EXPECT_FALSE(InputController::isTouchBegan);
    Input::InjectTouchMove(1, {500, 300});  // dragged off it: still not a new touch
    Frame();
    Input::InjectTouchEnd(1, {500, 300});
    Frame();
    EXPECT_FALSE(InputController::isTouchBegan);

    Tap(2, {500, 300});
    Frame();
    EXPECT_TRUE(InputController::isTouchBegan);
}

TEST_F(InputControllerTest, PendingRequestStaysUntilConsumedAndTwoFingersMakeOne) {
    LogCapture log;
    Tap(1, {400, 300});
    Tap(2, {600, 300});
    Frame();
    EXPECT_TRUE(InputController::isTouchBegan);
    EXPECT_TRUE(log.Contains("tocuh phase Began false"));
    for (int i = 0; i < 30; ++i) Frame();  // airborne, nothing consumes it
    EXPECT_TRUE(InputController::isTouchBegan);
    InputController::isTouchBegan = false;  // the hero jumps once
    Frame();
    EXPECT_FALSE(InputController::isTouchBegan);
}

TEST_F(InputControllerTest, AControlHoldingTheFocusSwallowsEveryTouch) {
    uiFocused = true;  // a slider being dragged with one finger
    LogCapture log;
    Tap(2, {600, 300});
    Frame();
    EXPECT_FALSE(InputController::isTouchBegan);
    EXPECT_FALSE(InputController::tapBeganThisFrame());
    EXPECT_FALSE(log.Contains("tocuh phase"));
}

TEST_F(InputControllerTest, HeldSpaceNeitherErasesAPendingTapNorRepeats) {
    Input::InjectKeyDown(KeyCode::Space);
    Frame();
    EXPECT_TRUE(InputController::isTouchBegan);
    InputController::isTouchBegan = false;  // consumed by the first jump
    Frame();
    EXPECT_FALSE(InputController::isTouchBegan) << "a held key is not a new press";

    Tap(1, {600, 300});  // tapped while Space is still held
    Frame();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(InputController::isTouchBegan);
    Input::InjectKeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(InputController::isTouchBegan);
}

TEST_F(InputControllerTest, TapSignalLastsExactlyOneFrameForEveryUpdateOrder) {
    // One follower updates before the controller, one after.
    World::Get().Reset();
    auto* before = GameObject::Create("CloneA")->AddComponent<TapFollower>();
    GameObject::Create("Input")->AddComponent<InputController>();
    auto* after = GameObject::Create("CloneB")->AddComponent<TapFollower>();

    Frame();
    Input::InjectTouchBegin(1, {600, 300});
    Frame();
    Frame();  // finger still down
    Input::InjectTouchEnd(1, {600, 300});
    Frame();
    Input::InjectButtonDown(GamepadButton::A);
    Frame();
    Frame();
    const std::vector<bool> expected{false, true, false, false, true, false};
    EXPECT_EQ(before->seen, expected);
    EXPECT_EQ(after->seen, expected);
}

TEST_F(InputControllerTest, TapSignalIsOffWithoutAnActiveController) {
    controller->gameObject()->SetActive(false);
    Tap(1, {600, 300});
    Input::BeginFrame();
    EXPECT_FALSE(InputController::tapBeganThisFrame());
}

TEST_F(InputControllerTest, ActionCommandsRunInOrderFromKeysControllerAndButtons) {
    std::vector<std::string> fired;
    auto make = [&](const char* name) {
        auto* c = GameObject::Create(name)->AddComponent<Counter>();
        c->log = &fired;
        c->name = name;
        return c;
    };
    Counter* first = make("first");
    Counter* second = make("second");
    Counter* skill = make("skill");
    InputController::bt0.emplace_back(first, &Counter::Fire);
    InputController::bt0.emplace_back(second, &Counter::Fire);
    InputController::bt2.emplace_back(skill, &Counter::Fire);

    InputController::OnClickBt1();  // no skill system bound: nothing happens
    EXPECT_TRUE(fired.empty());
    Input::InjectKeyDown(KeyCode::A);
    Frame();
    Input::InjectButtonDown(GamepadButton::B);
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "skill"}));

    std::erase(InputController::bt0, InputController::Command(first, &Counter::Fire));
    Object::Destroy(second->gameObject());
    Frame();
    fired.clear();
    InputController::OnClickBt0();  // one removed, the other's object is gone
    EXPECT_TRUE(fired.empty());

    InputController::isListenerInput = false;
    InputController::OnClickBt2();
    EXPECT_TRUE(fired.empty());
}

TEST_F(InputControllerTest, LeftMouseHeldIsTouching) {
    Input::InjectMouseDown(MouseButton::Left, {600, 300});
    Frame();
    EXPECT_TRUE(InputController::isTouching);
    EXPECT_TRUE(InputController::isTouchBegan);
    Input::InjectMouseUp(MouseButton::Left, {600, 300});
    Frame();
    EXPECT_FALSE(InputController::isTouching);
}

}  // namespace
