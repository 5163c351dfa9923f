/*
 * Plays pointer input into sliders, toggles and toggle groups and checks both their state and the
 * events they raise. Controls are built by UIFactory under the fixture's root; Down, Move and Up
 * then act as the player's finger at screen positions, where y grows downwards. Where a test reads
 * a rectangle or needs a control's centre it lays out the canvas first. Listeners record what they
 * receive, which tells a change by the player from a quiet one made by code.
 */
#include <vector>

#include "UIFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::test {
namespace {

class ControlsTest : public UIFixture {};

TEST_F(ControlsTest, SliderPressAndDragMapThePointerToTheValue) {
    Slider* s = UIFactory::CreateSlider(root(), {400, 40});  // x from 440 to 840
    s->SetRange(0, 10);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    Down({540, 360});
    // (540 - 440) / 400 = 0.25 of the way along, times the range of 10 gives 2.5.
    EXPECT_FLOAT_EQ(s->value(), 2.5f);
    EXPECT_TRUE(EventSystem::Get().hasFocus()) << "a dragged slider holds the focus";
    Move({740, 300});  // off the slider vertically: the drag goes on
    EXPECT_FLOAT_EQ(s->value(), 7.5f);
    // Far beyond the right end the value stops at the maximum. The release at the same place
    // raises no further change, so three values are seen in all.
    Move({2000, 360});
    EXPECT_FLOAT_EQ(s->value(), 10.f);
    Up({2000, 360});
    EXPECT_FALSE(EventSystem::Get().hasFocus());
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.f}));

    // The fill reaches the value and the handle sits on it.
    s->SetValue(4);
    // The rectangles follow the value only at layout, so this must come before they are read. At 4
    // of 10 the fill ends at 440 + 160 = 600.
    canvas->Layout();
    const Rect& fill = s->fillRect->rect();
    const Rect& handle = s->handleRect->rect();
    EXPECT_NEAR(fill.x + fill.w, 440 + 0.4f * 400, 0.01f);
    EXPECT_NEAR(handle.x + handle.w / 2, 440 + 0.4f * 400, 0.01f);
}

TEST_F(ControlsTest, SliderReportsItsPressAndItsReleaseOnceWithTheValueLeft) {
    Slider* s = UIFactory::CreateSlider(root(), {400, 40});  // x from 440 to 840
    int presses = 0;
    std::vector<float> released;
    int changes = 0;
    s->onPress.AddListener([&] { ++presses; });
    s->onRelease.AddListener([&](float v) { released.push_back(v); });
    s->onValueChanged.AddListener([&](float) { ++changes; });
    Down({540, 360});
    Move({640, 360});
    Move({740, 360});
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(released.empty()) << "nothing while the drag goes on";
    Up({740, 360});
    // The press itself sets a value, so one press and two moves make three changes: 0.25, 0.5 and
    // 0.75 on the default range.
    EXPECT_EQ(changes, 3);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_FLOAT_EQ(released[0], 0.75f);

    // A press on a disabled slider is no press, and its release none either.
    s->interactable = false;
    Down({540, 360});
    Up({540, 360});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(released.size(), 1u);
}

TEST_F(ControlsTest, SliderDirectionsWholeNumbersAndQuietSets) {
    struct Case {
        Slider::Direction dir;
        Vec2 at;
        float expected;
    } cases[] = {{Slider::Direction::LeftToRight, {540, 360}, 0.25f},
                 {Slider::Direction::RightToLeft, {540, 360}, 0.75f},
                 {Slider::Direction::BottomToTop, {640, 460}, 0.25f},
                 {Slider::Direction::TopToBottom, {640, 460}, 0.75f}};
    for (const Case& c : cases) {
        Slider* s = UIFactory::CreateSlider(root(), {400, 400});  // a square spanning (440..840, 160..560)
        s->direction = c.dir;
        Down(c.at);
        EXPECT_FLOAT_EQ(s->value(), c.expected) << static_cast<int>(c.dir);
        Up(c.at);
        Object::Destroy(s->gameObject());
        // Destruction takes effect with the frame, so this clears the slider away before the next
        // one is made in the same place.
        Frame();
    }
    Slider* s = UIFactory::CreateSlider(root(), {400, 40});
    s->SetRange(0, 4);
    s->wholeNumbers = true;
    int calls = 0;
    s->onValueChanged.AddListener([&](float) { ++calls; });
    // 0.6 of the range 0 to 4 is 2.4, which whole numbers turn into 2.
    Down({440 + 0.6f * 400, 360});
    EXPECT_FLOAT_EQ(s->value(), 2.f);
    Up({440 + 0.6f * 400, 360});
    s->SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(s->value(), 3.f);
    // Only the press is reported; neither the release nor the quiet set to 3 adds a call.
    EXPECT_EQ(calls, 1);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
    Toggle* t = UIFactory::CreateToggle(root(), "Music");
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // Places the toggle, so that its centre is a point on the screen that can be pressed.
    canvas->Layout();
    Vec2 p = Centre(t->GetComponent<RectTransform>());
    Down(p);
    Up(p);
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->graphic->enabled());
    Down(p);
    Up(p);
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->graphic->enabled());
    t->SetIsOnWithoutNotify(true);
    // The quiet switch back on just before this leaves no third entry.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnUnlessSwitchOffIsAllowed) {
    auto* group = root()->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        Toggle* t = UIFactory::CreateToggle(root(), "Tab");
        // Spreads the tabs 100 apart at 100, 0 and -100, so that a press on one cannot land on
        // another.
        t->GetComponent<RectTransform>()->anchoredPosition = {0, 100.f - 100.f * static_cast<float>(i)};
        t->SetGroup(group);
        tabs.push_back(t);
    }
    canvas->Layout();
    tabs[0]->SetIsOn(true);
    Vec2 second = Centre(tabs[1]->GetComponent<RectTransform>());
    Down(second);
    Up(second);
    // Switching the second tab on turns the first one off through the group; the test never
    // touches the first tab again.
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[1]->isOn());
    Down(second);  // the tab that is on cannot be switched off by the player
    Up(second);
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_EQ(group->ActiveToggle(), tabs[1]);

    // The same click that was refused above now leaves the group with nothing on.
    group->allowSwitchOff = true;
    Down(second);
    Up(second);
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace engine::test
