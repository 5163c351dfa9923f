/*
 * Checks the input controller against a real interface button, where a finger must either press
 * the button or make the hero jump, but not both. Injected touches reach the button and the
 * controller in the same frame. The button reports through its click listener, while a small
 * component counts the frames on which a jump begins.
 */
#include "engine/ui/Button.h"
#include "game/player/InputController.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;
using GameScripts::InputController;

namespace {

struct JumpCounter : Component {
    int began = 0;
    void Update() override { began += InputController::command().jumpBegan ? 1 : 0; }
};

// The in-game display's pause button in the top-right corner, and the run's input reader.
struct InputControllerUITest : engine::test::UIFixture {
    void SetUp() override {
        UIFixture::SetUp();
        pause = UIFactory::CreateButton(root(), "II", UIFactory::ButtonKind::Secondary, {80, 80});
        auto* rt = pause->GetComponent<RectTransform>();
        // Anchor and pivot are both the top-right corner, so with a screen 1280 wide the right
        // edge is at 1280 - 40 = 1240 and the left at 1160. The tests touch the centre, (1200,
        // 80).
        rt->SetAnchors({1, 1}, {1, 1});
        rt->pivot = {1, 1};
        rt->anchoredPosition = {-40, -40};  // screen (1160..1240, 40..120)
        pause->onClick.AddListener([this] { ++pauses; });
        GameObject::Create("Input")->AddComponent<InputController>();
        jumps = GameObject::Create("Jumps")->AddComponent<JumpCounter>();
    }
    // A finger down and up within one frame, then the frame the ended touch retires in.
    static void Tap(int finger, Vec2 p) {
        Input::InjectTouchBegin(finger, p);
        Input::InjectTouchEnd(finger, p);
        Frame();
        Frame();
    }

    Button* pause = nullptr;
    int pauses = 0;
    JumpCounter* jumps = nullptr;
};

TEST_F(InputControllerUITest, TapOnAnInterfaceButtonPressesItAndDoesNotJump) {
    Tap(1, {1200, 80});
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(jumps->began, 0);
    Tap(1, {600, 400});
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(jumps->began, 1);
}

TEST_F(InputControllerUITest, WhileAButtonIsHeldAnotherFingerDoesNotJump) {
    Input::InjectTouchBegin(1, {1200, 80});
    Frame();
    // This finger is off the button, but the first one still holds it.
    Input::InjectTouchBegin(2, {600, 400});
    Frame();
    EXPECT_EQ(jumps->began, 0);
    Input::InjectTouchEnd(1, {1200, 80});
    Input::InjectTouchEnd(2, {600, 400});
    Frame();
    Tap(3, {600, 400});
    // Exactly 1: the third finger jumps, and the second one's touch was dropped, not delayed.
    EXPECT_EQ(jumps->began, 1);
}

}  // namespace
