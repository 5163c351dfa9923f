/*
 * Drives keyboard, gamepad and touch input through a small menu page and checks which control
 * holds the focus afterwards. The fixture builds the page afresh for every test. Key() and Pad()
 * feed one full press through the frame loop, and the tests then read Focus() together with the
 * clicks and slider releases that the listeners recorded. The steps inside a test build on each
 * other, since each press starts from the focus the previous one left.
 */
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UIFixture.h"

using namespace engine;

namespace {

// A menu page: three buttons in a row, a toggle and a slider under them.
struct FocusNavigationTest : test::UIFixture {
    void SetUp() override {
        UIFixture::SetUp();
        // FocusNavigation is one shared object that outlives a test, so the selection is cleared
        // both before the page is built and again in TearDown.
        FocusNavigation::Get().Clear();
        for (int i = 0; i < 3; ++i) {
            Button* b = UIFactory::CreateButton(root(), "B" + std::to_string(i), UIFactory::ButtonKind::Primary,
                                                {200, 60}, "Button" + std::to_string(i));
            // With y pointing up, the row sits at x = -300, 0 and 300, 150 px above the toggle,
            // and the slider is 150 px below it. The arrow tests depend on this arrangement.
            b->GetComponent<RectTransform>()->anchoredPosition = {-300.f + 300.f * static_cast<float>(i), 150};
            b->onClick.AddListener([this, i] { clicks.push_back(i); });
            buttons.push_back(b);
        }
        toggle = UIFactory::CreateToggle(root(), "ON", {200, 50});
        toggle->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
        slider = UIFactory::CreateSlider(root(), {320, 44});
        slider->GetComponent<RectTransform>()->anchoredPosition = {0, -150};
        slider->onRelease.AddListener([this](float v) { released.push_back(v); });
        // One frame runs before any input, so the tests start from a page that has already been
        // through the loop.
        Frame();
    }
    void TearDown() override {
        FocusNavigation::Get().Clear();
        UIFixture::TearDown();
    }
    // The press and the release each get their own frame, so the loop sees the key go down and
    // then up, and a second press of the same key counts as a new one.
    static void Key(KeyCode key) {
        Input::InjectKeyDown(key);
        Frame();
        Input::InjectKeyUp(key);
        Frame();
    }
    static void Pad(GamepadButton b) {
        Input::InjectButtonDown(b);
        Frame();
        Input::InjectButtonUp(b);
        Frame();
    }
    static Selectable* Focus() { return FocusNavigation::Get().selected(); }

    std::vector<Button*> buttons;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    std::vector<int> clicks;
    std::vector<float> released;
};

TEST_F(FocusNavigationTest, ArrowsMoveTheFocusAndEnterPresses) {
    Key(KeyCode::Return);
    EXPECT_EQ(Focus(), nullptr) << "with no focus, Enter is the game's";
    EXPECT_TRUE(clicks.empty());
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focus(), buttons[0]) << "the first press shows the focus on the first control";
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focus(), buttons[2]);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focus(), buttons[2]) << "nothing further right";
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<int>{2});
    // Down from the right-hand button at x = 300 still finds the toggle at x = 0: a control need
    // not be straight below to be next.
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focus(), toggle);
    Key(KeyCode::Return);
    EXPECT_TRUE(toggle->isOn());
    Key(KeyCode::Tab);
    EXPECT_EQ(Focus(), slider);
    Key(KeyCode::Tab);
    EXPECT_EQ(Focus(), buttons[0]) << "Tab wraps in reading order";
}

TEST_F(FocusNavigationTest, TheControllersPadAndAWorkTheSame) {
    Pad(GamepadButton::DPadDown);
    EXPECT_EQ(Focus(), buttons[0]);
    Pad(GamepadButton::DPadRight);
    Pad(GamepadButton::A);
    EXPECT_EQ(clicks, std::vector<int>{1});
    Pad(GamepadButton::DPadDown);
    Pad(GamepadButton::DPadDown);
    ASSERT_EQ(Focus(), slider);
    // The step is measured from whatever value the slider starts with, so the test does not depend
    // on that default.
    const float before = slider->value();
    Pad(GamepadButton::DPadRight);
    EXPECT_NEAR(slider->value(), before + 0.1f, 1e-4f) << "along the slider the arrows move its value";
    EXPECT_EQ(released.size(), 1u) << "and store it as a release does";
    EXPECT_EQ(Focus(), slider);
    Pad(GamepadButton::DPadUp);
    EXPECT_EQ(Focus(), toggle) << "across it they move on";
}

TEST_F(FocusNavigationTest, ATouchHidesTheFocusAndCoveredOrUnnavigableControlsAreSkipped) {
    Key(KeyCode::DownArrow);
    ASSERT_NE(Focus(), nullptr);
    // The point lies in the top-left corner, away from every control, so the focus goes because of
    // the touch itself and not because something else was pressed.
    Down({5, 5});
    Up({5, 5});
    EXPECT_EQ(Focus(), nullptr);

    buttons[0]->navigable = false;
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focus(), buttons[1]);

    // A popup's veil over the whole page: only its own button can be reached.
    Image* veil = UIFactory::CreateImage(root(), VectorSprite{}, Color{0, 0, 0, 0.5f}, {0, 0}, "Veil");
    // Made last under the root and stretched over it, the veil lies in front of the whole page.
    // The OK button is its child and so stays in front of it.
    veil->GetComponent<RectTransform>()->Stretch();
    Button* ok = UIFactory::CreateButton(&veil->transform(), "OK");
    ok->onClick.AddListener([this] { clicks.push_back(99); });
    Frame();
    EXPECT_EQ(Focus(), nullptr) << "the focused control went under the veil";
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Focus(), ok);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focus(), ok);
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<int>{99});
}

}  // namespace
