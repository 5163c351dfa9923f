/*
 * Drives a ScrollView with touch, mouse, wheel and focus keys and checks its offset, which row was
 * clicked and what is drawn. List() fills a view with equal rows whose listeners count clicks,
 * DragBy() and Up() make a gesture, and Settle() runs frames until the motion ends. Offset y grows
 * as the content moves up, so dragging up by 40 px gives +40. The numbers in the tests rest on a
 * 1280×720 screen, where one reference pixel is one screen pixel.
 */
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine::test {
namespace {

constexpr float kRow = 60;
constexpr Vec2 kMiddle{640, 360};
constexpr float kViewTop = 210, kViewBottom = 510;  // a 400×300 view in the middle of the screen

// A list of buttons 60 px tall, one under the other from the top of a 400×300 view, counting their clicks.
class ScrollViewTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        FocusNavigation::Get().Clear();
    }
    void TearDown() override {
        FocusNavigation::Get().Clear();
        // The render system must drop its raw pointer before the target is freed below.
        RenderSystem::Get().SetTarget(nullptr);
        UIFixture::TearDown();
        target.reset();
    }
    // Row i is centred 30 + 60·i px below the top of the content, so at offset 0 row 2 has its
    // middle at y = 210 + 150 = 360. rows_ is only appended to, so a test that calls this twice
    // has to clear it in between. The closing frame runs the loop once before the test reads the
    // layout.
    ScrollView* List(int rows, ScrollView::Movement movement = ScrollView::Movement::Elastic) {
        view = UIFactory::CreateScrollView(root(), {400, 300}, "List");
        view->movement = movement;
        clicks.assign(static_cast<size_t>(rows), 0);
        for (int i = 0; i < rows; ++i) {
            Button* b = UIFactory::CreateButton(&view->content()->transform(), std::to_string(i),
                                                UIFactory::ButtonKind::Primary, {380, kRow}, "Row" + std::to_string(i));
            auto* rt = b->GetComponent<RectTransform>();
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            rt->anchoredPosition = {0, -kRow / 2 - kRow * static_cast<float>(i)};
            b->onClick.AddListener([this, i] { ++clicks[static_cast<size_t>(i)]; });
            rows_.push_back(b);
        }
        Frame();
        return view;
    }
    // The screen point in the middle of row i as the list lies now.
    Vec2 RowMiddle(int i) const { return Centre(rows_[static_cast<size_t>(i)]->GetComponent<RectTransform>()); }
    // Down, then `steps` moves of `by` / steps, one a frame.
    static void DragBy(Vec2 from, Vec2 by, int steps = 4) {
        Down(from);
        for (int k = 1; k <= steps; ++k) Move(from + by * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    // Frames without movement after a drag let its speed die away, so that the release does not
    // fling.
    static void Hold(int frames = 10) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Frames until the list rests; false if it never does.
    bool Settle(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!view->moving()) return true;
            Frame();
        }
        // The last frame of the loop may be the one that brought the list to rest, so it is asked
        // once more.
        return !view->moving();
    }
    int total() const {
        int n = 0;
        for (int c : clicks) n += c;
        return n;
    }

    ScrollView* view = nullptr;
    std::vector<Button*> rows_;
    std::vector<int> clicks;
    std::unique_ptr<OffscreenTarget> target;
};

TEST_F(ScrollViewTest, APressThatStaysClicksAndADragScrollsWithoutClicking) {
    struct Case {
        const char* what;
        Vec2 move;
        int clicks;
        float offset;
    } cases[] = {
        {"a press that stays", {0, 0}, 1, 0},
        {"a tremble under the threshold", {3, -7}, 1, 0},
        {"a drag up: the pressed spot stays under the finger", {0, -40}, 0, 40},
        {"a sideways drag of a list that only scrolls up and down", {-60, 0}, 0, 0},
    };
    List(10, ScrollView::Movement::Clamped);
    for (const Case& c : cases) {
        // The cases share one list, so the offset and the counts left by the previous case are
        // cleared first.
        view->SetOffset({});
        std::fill(clicks.begin(), clicks.end(), 0);
        const Vec2 at = RowMiddle(2);
        DragBy(at, c.move);
        EXPECT_FLOAT_EQ(view->offset().y, c.offset) << c.what;
        Hold();  // no fling
        Up(at + c.move);
        EXPECT_EQ(clicks[2], c.clicks) << c.what;
        EXPECT_EQ(total(), c.clicks) << c.what << ": no other row";
    }
}

TEST_F(ScrollViewTest, AListThatFitsItsViewLetsASlidingPressClick) {
    List(3);  // 180 px of rows in a 300 px view
    const Vec2 at = RowMiddle(1);
    // Row 1 spans y = 270 to 330 and the finger ends at 275, so it has moved a good way but is
    // still on the row. With nothing to scroll, the list does not take the press away from the
    // button.
    DragBy(at, {0, -25});
    Up(at + Vec2{0, -25});
    EXPECT_EQ(clicks[1], 1) << "released on the row it pressed";
    EXPECT_FLOAT_EQ(view->offset().y, 0);
}

TEST_F(ScrollViewTest, TheMouseDragsAsAFingerDoes) {
    List(10);
    const Vec2 at = RowMiddle(3);
    Input::InjectMouseDown(MouseButton::Left, at);
    Frame();
    for (int k = 1; k <= 5; ++k) {
        Input::InjectMouseMove(at + Vec2{0, -10.f * static_cast<float>(k)});
        Frame();
    }
    EXPECT_FLOAT_EQ(view->offset().y, 50);
    Hold();
    Input::InjectMouseUp(MouseButton::Left, at + Vec2{0, -50});
    Hold(2);
    EXPECT_EQ(total(), 0);
    EXPECT_FLOAT_EQ(view->offset().y, 50) << "a drag held still before the release does not fling";
}

TEST_F(ScrollViewTest, AFlingGlidesOnSlowingDownAndStops) {
    List(40);  // 2400 px of rows: no end in reach
    DragBy(RowMiddle(4), {0, -120}, 6);
    const float released = view->offset().y;
    // The row has moved with the finger, so its middle, first at 480, is now at 360, just where
    // the finger is. The touch ends right after the last move, with no pause, and so keeps its
    // speed.
    Input::InjectTouchEnd(1, RowMiddle(4));
    Frame();
    EXPECT_GT(view->velocity().y, 600) << "20 px a frame";
    std::vector<float> steps;
    float last = view->offset().y;
    for (int i = 0; i < 600 && view->moving(); ++i) {
        Frame();
        steps.push_back(view->offset().y - last);
        last = view->offset().y;
    }
    ASSERT_FALSE(view->moving()) << "it comes to rest";
    ASSERT_GT(steps.size(), 10u);
    EXPECT_GT(steps.front(), 5);
    // The distance covered per frame may never grow; the small allowance is for rounding of the
    // offsets.
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-3f) << "frame " << i;
    EXPECT_GT(last, released + 200) << "it carried on well past the release";
    EXPECT_LT(last, view->maxOffset().y);
    Hold(30);
    EXPECT_FLOAT_EQ(view->offset().y, last) << "and stays";
}

TEST_F(ScrollViewTest, BothEndsHoldTheContentSpringingBackOrClamped) {
    using M = ScrollView::Movement;
    struct Case {
        const char* what;
        M movement;
        bool atEnd;
        float pull;  // screen pixels down (+) or up (-)
    } cases[] = {
        {"elastic, pulled down past the start", M::Elastic, false, 150},
        {"clamped, pulled down past the start", M::Clamped, false, 150},
        {"elastic, pulled up past the end", M::Elastic, true, -150},
        {"clamped, pulled up past the end", M::Clamped, true, -150},
    };
    for (const Case& c : cases) {
        // Each case starts with a new world. The old rows are gone with the reset, so their
        // pointers are dropped and a new canvas is made before List() builds on it.
        World::Get().Reset();
        rows_.clear();
        canvasObject = UIFactory::CreateCanvas("Canvas");
        List(10, c.movement);
        const float max = view->maxOffset().y;
        EXPECT_FLOAT_EQ(max, 300) << "600 px of rows in a 300 px view";
        const float end = c.atEnd ? max : 0;
        view->SetOffset({0, end});
        Frame();
        DragBy(kMiddle, {0, c.pull});
        // The distance past the end, positive whichever end is pulled: at the start the offset
        // goes below 0, so its sign is turned round.
        const float over = (view->offset().y - end) * (c.atEnd ? 1.f : -1.f);
        if (c.movement == M::Elastic) {
            EXPECT_GT(over, 10) << c.what << ": the content follows a little";
            EXPECT_LT(over, 75) << c.what << ": and less than the finger";
        } else {
            EXPECT_FLOAT_EQ(over, 0) << c.what;
        }
        Up(kMiddle + Vec2{0, c.pull});
        ASSERT_TRUE(Settle()) << c.what;
        EXPECT_FLOAT_EQ(view->offset().y, end) << c.what;

        // A hard flick towards the same end ends on it too.
        view->SetOffset({0, c.atEnd ? max - 100 : 100});
        DragBy(kMiddle, {0, c.pull}, 3);
        Up(kMiddle + Vec2{0, c.pull});
        ASSERT_TRUE(Settle()) << c.what;
        EXPECT_FLOAT_EQ(view->offset().y, end) << c.what << ", flung";
    }
}

TEST_F(ScrollViewTest, ASnappingListComesToRestOnAnItem) {
    struct Case {
        float dragUp;
        float rest;
    } cases[] = {{95, 120}, {80, 60}, {20, 0}, {280, 300}};
    List(40);
    view->snapToItems = true;
    for (const Case& c : cases) {
        view->SetOffset({});
        DragBy(kMiddle, {0, -c.dragUp});
        Hold();
        Up(kMiddle + Vec2{0, -c.dragUp});
        ASSERT_TRUE(Settle());
        EXPECT_FLOAT_EQ(view->offset().y, c.rest) << "dragged " << c.dragUp;
    }
    view->SetOffset({});
    DragBy(kMiddle, {0, -90}, 3);  // flung
    Up(kMiddle + Vec2{0, -90});
    ASSERT_TRUE(Settle());
    const float rest = view->offset().y;
    EXPECT_GT(rest, 90) << "it carried on";
    // The rest has to be an exact multiple of the row height; a hair less would leave a remainder
    // of nearly 60 and fail.
    EXPECT_FLOAT_EQ(std::fmod(rest, kRow), 0) << rest;
}

TEST_F(ScrollViewTest, TheWheelStepsTheListUnderTheMouse) {
    List(10);
    view->wheelStep = 60;
    // The mouse is moved first because the wheel acts on the list under it. The offset is returned
    // once the list rests, and every call goes on from where the last one ended.
    auto wheel = [this](Vec2 at, Vec2 notches) {
        Input::InjectMouseMove(at);
        Input::InjectMouseWheel(notches);
        Frame();
        EXPECT_TRUE(Settle());
        return view->offset();
    };
    EXPECT_FLOAT_EQ(wheel(kMiddle, {0, -1}).y, 60) << "towards the user: down the list";
    EXPECT_FLOAT_EQ(wheel(kMiddle, {0, -2}).y, 180);
    EXPECT_FLOAT_EQ(wheel(kMiddle, {0, 1}).y, 120) << "away from the user: back up";
    // Ten notches would lead to 120 + 600 = 720, but the list ends at 600 - 300 = 300.
    EXPECT_FLOAT_EQ(wheel(kMiddle, {0, -10}).y, 300) << "no further than the end";
    EXPECT_FLOAT_EQ(wheel(kMiddle, {0, 10}).y, 0) << "nor the start";
    EXPECT_FLOAT_EQ(wheel({100, 100}, {0, -1}).y, 0) << "the mouse away from the list";
    EXPECT_EQ(total(), 0);

    // A step of 20 px is less than half a row, so plain snapping to the nearest row would take the
    // list back to 0.
    view->wheelStep = 20;
    view->snapToItems = true;
    EXPECT_FLOAT_EQ(wheel(kMiddle, {0, -1}).y, 60) << "a snapping list turns a whole item";
    EXPECT_FLOAT_EQ(wheel(kMiddle, {0, -2}).y, 180) << "an item a notch";

    // A row of items: the plain wheel turns it sideways.
    view->vertical = false;
    view->horizontal = true;
    view->snapToItems = false;
    view->SetOffset({});
    // The rows are 380 px wide and fit the 400 px view, so something wider is needed for the list
    // to have anywhere to go sideways.
    RectTransform* wide = UIFactory::CreateElement("Wide", &view->content()->transform(), {1000, 10});
    wide->SetAnchors({0, 1}, {0, 1});
    wide->pivot = {0, 1};
    Frame();
    EXPECT_FLOAT_EQ(wheel(kMiddle, {0, -1}).x, 20) << "down turns it right";
    EXPECT_FLOAT_EQ(wheel(kMiddle, {2, 0}).x, 60) << "a sideways wheel too";
}

TEST_F(ScrollViewTest, ItemsOutsideTheViewNeitherTakeClicksNorDraw) {
    List(10);
    // Row 6 lies from 570 to 630, below the view's bottom at 510 but on screen.
    const Vec2 hidden{640, 600};
    EXPECT_EQ(EventSystem::Get().Raycast(hidden), nullptr);
    Down(hidden);
    Up(hidden);
    EXPECT_EQ(total(), 0);

    // The end of the list: everything moves up by 300 px, which puts row 6 at 270 to 330, inside
    // the view.
    view->SetOffset({0, 300});
    Frame();
    EXPECT_EQ(RowMiddle(6).y, 300);
    Down(RowMiddle(6));
    Up(RowMiddle(6));
    EXPECT_EQ(clicks[6], 1) << "scrolled into view, it clicks";
    const Vec2 above{640, 180};  // row 4 now lies from 150 to 210, above the view
    Down(above);
    Up(above);
    EXPECT_EQ(clicks[4], 0);

    SDL_InitSubSystem(SDL_INIT_VIDEO);
    target = OffscreenTarget::Create(1280, 720);
    ASSERT_TRUE(target);
    // From here on Frame() draws into the target, so the pixels can be read after each frame.
    RenderSystem::Get().SetTarget(target.get());
    for (Button* b : rows_) b->GetComponent<Image>()->color = {1, 0, 0, 1};
    // The samples are taken at x = 640, the middle of the rows where the labels are, so the text
    // is hidden to leave plain red.
    for (Transform* t : view->content()->transform().children())
        if (Transform* label = t->Find("Label")) label->gameObject()->SetActive(false);
    view->SetOffset({0, 270});  // row 4 from 180 to 240: cut by the view's top edge
    Frame();
    const Color red{1, 0, 0, 1};
    EXPECT_TRUE(Near(target->ReadPixel(640, 400), red)) << "a row in the view";
    EXPECT_TRUE(Near(target->ReadPixel(640, kViewTop + 15), red)) << "row 4's part inside";
    EXPECT_TRUE(Near(target->ReadPixel(640, kViewTop - 15), Color::Black())) << "row 4's part outside";
    view->SetOffset({});
    Frame();
    // Back at offset 0, row 4 spans 450 to 510 and ends at the view's bottom, and row 5 starts
    // right there. The two samples lie 30 px to either side of that edge.
    EXPECT_TRUE(Near(target->ReadPixel(640, kViewBottom + 30), Color::Black())) << "row 5 below the view";
    EXPECT_TRUE(Near(target->ReadPixel(640, kViewBottom - 30), red)) << "row 4 above its bottom edge";
}

TEST_F(ScrollViewTest, TheFocusMovingOntoAHiddenItemScrollsItIntoView) {
    List(10);
    auto key = [](KeyCode k) {
        Input::InjectKeyDown(k);
        Frame();
        Input::InjectKeyUp(k);
        Frame();
    };
    // Row 9 starts at y = 750, below even the screen, so no point on it can be hit now, yet the
    // focus must be able to get there.
    EXPECT_TRUE(FocusNavigation::Get().IsReachable(*rows_[9])) << "a row out of view is one scroll away";
    key(KeyCode::DownArrow);
    ASSERT_EQ(FocusNavigation::Get().selected(), rows_[0]);
    // The first press only shows the focus on row 0, so five more lead to row 5.
    for (int i = 1; i <= 5; ++i) key(KeyCode::DownArrow);
    ASSERT_EQ(FocusNavigation::Get().selected(), rows_[5]);
    ASSERT_TRUE(Settle());
    // Row 5 ends 360 px down the content and the view shows 300 px, so 60 is the least offset that
    // shows all of it.
    EXPECT_FLOAT_EQ(view->offset().y, 60) << "just far enough to show row 5 whole";
    canvas->Layout();
    const Rect r = rows_[5]->GetComponent<RectTransform>()->rect();
    EXPECT_GE(r.y, kViewTop);
    EXPECT_LE(r.y + r.h, kViewBottom);
    key(KeyCode::Return);
    EXPECT_EQ(clicks[5], 1);
    // On the way back row 0 is the one cut off, above the view, and the list has to return to its
    // very start to show it.
    for (int i = 0; i < 5; ++i) key(KeyCode::UpArrow);
    ASSERT_EQ(FocusNavigation::Get().selected(), rows_[0]);
    ASSERT_TRUE(Settle());
    EXPECT_FLOAT_EQ(view->offset().y, 0);
}

TEST_F(ScrollViewTest, ASliderInTheListDragsItselfAndATouchCatchesAFling) {
    List(40);
    Slider* slider = UIFactory::CreateSlider(&rows_[1]->transform(), {300, 40});
    canvas->Layout();
    const Vec2 left = Centre(slider->GetComponent<RectTransform>()) - Vec2{150, 0};
    // The drag starts at the slider's left end and covers 225 of its 300 px, hence 0.75. It also
    // goes 30 px down, which would scroll the list if the list took the gesture from the slider.
    DragBy(left, {225, 30});
    Up(left + Vec2{225, 30});
    EXPECT_NEAR(slider->value(), 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(view->offset().y, 0) << "the list stays put";

    DragBy(RowMiddle(4), {0, -120}, 4);
    Input::InjectTouchEnd(1, RowMiddle(4));
    Frame();
    Hold(5);
    // The list must still be gliding here, or the touch below would have nothing to stop and would
    // be a plain click.
    ASSERT_TRUE(view->moving());
    Down(RowMiddle(6));
    const float caught = view->offset().y;
    Up(RowMiddle(6));
    Hold(5);
    EXPECT_FLOAT_EQ(view->offset().y, caught) << "the touch stopped it";
    // The count covers the whole test, so the slider drag must not have clicked the row it sits on
    // either.
    EXPECT_EQ(total(), 0) << "and clicked nothing";
}

}  // namespace
}  // namespace engine::test
