/*
 * Checks where RectTransform puts elements on screen. Each test builds a few elements under the
 * canvas root, sets anchors, pivot, size and offsets in reference pixels, calls canvas->Layout()
 * and compares the resulting rects in screen pixels. Anchors and anchoredPosition have y pointing
 * up, while the rects have their origin at the top left with y pointing down. One reference pixel
 * is the screen height / 720 screen pixels, so rects read before Layout() would not reflect the
 * new setup.
 */
#include <cmath>

#include "UIFixture.h"

namespace engine::test {
namespace {

class LayoutTest : public UIFixture {};

// The tolerance of a hundredth of a pixel absorbs float rounding from the scaling; `what` tells
// which element or screen failed.
void ExpectRect(const Rect& r, Rect expected, const std::string& what) {
    EXPECT_NEAR(r.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(r.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(r.w, expected.w, 0.01f) << what;
    EXPECT_NEAR(r.h, expected.h, 0.01f) << what;
}

TEST_F(LayoutTest, CornerAndCentreElementsFollowEveryAspectScaledByHeight) {
    // A 150 px action button 40 px in from the bottom-right corner, and a 400×300 centred panel.
    RectTransform* button = UIFactory::CreateElement("Attack", root(), {150, 150});
    button->SetAnchors({1, 0}, {1, 0});
    button->pivot = {1, 0};
    button->anchoredPosition = {-40, 40};
    RectTransform* panel = UIFactory::CreateElement("Panel", root(), {400, 300});
    RectTransform* bar = UIFactory::CreateElement("TopBar", root(), {0, 60});
    // The anchors span the full width, so a size of 0 in x means no more and no less than the
    // parent's width.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->pivot = {0.5f, 1};

    struct Case {
        float w, h;
        const char* name;
    } cases[] = {{1280, 720, "16:9 reference"}, {1920, 1080, "16:9 full HD"}, {960, 720, "4:3"},
                 {2048, 1536, "4:3 tablet"},   {1680, 720, "21:9"},            {2520, 1080, "21:9 phone"}};
    for (const Case& c : cases) {
        UIScreen::size = {c.w, c.h};
        canvas->Layout();
        // At 1920×1080 s is 1.5, so the button is 225 px wide and starts at x = 1920 - 60 - 225 =
        // 1635 and y = 1080 - 60 - 225 = 795.
        float s = c.h / 720.f;
        ExpectRect(button->rect(), {c.w - 40 * s - 150 * s, c.h - 40 * s - 150 * s, 150 * s, 150 * s}, c.name);
        const Rect& b = button->rect();
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= c.w && b.y + b.h <= c.h) << c.name;
        ExpectRect(panel->rect(), {c.w / 2 - 200 * s, c.h / 2 - 150 * s, 400 * s, 300 * s}, c.name);
        ExpectRect(bar->rect(), {0, 0, c.w, 60 * s}, c.name);
    }
}

TEST_F(LayoutTest, ChildrenAnchorInsideTheirParentWithPivotsAndOffsets) {
    RectTransform* panel = UIFactory::CreateElement("Panel", root(), {600, 400});
    panel->anchoredPosition = {100, 50};  // right and up
    RectTransform* close = UIFactory::CreateElement("Close", &panel->transform(), {60, 60});
    close->SetAnchors({1, 1}, {1, 1});
    close->pivot = {0.5f, 0.5f};  // centred on the panel's top-right corner
    RectTransform* body = UIFactory::CreateElement("Body", &panel->transform());
    body->Stretch(20);
    RectTransform* footer = UIFactory::CreateElement("Footer", &panel->transform());
    footer->SetAnchors({0, 0}, {1, 0.25f});
    footer->SetOffsets({0, 0}, {0, 0});

    canvas->Layout();
    // The panel's centre is 100 right of and 50 above (640, 360), at (740, 310); half its size
    // back from there gives (440, 110).
    ExpectRect(panel->rect(), {440, 110, 600, 400}, "panel");
    ExpectRect(close->rect(), {1010, 80, 60, 60}, "close");
    ExpectRect(body->rect(), {460, 130, 560, 360}, "body");
    // Anchors from 0 to 0.25 in y with no offsets take the lowest quarter of the panel: 100 of 400
    // px, starting at 110 + 300 = 410.
    ExpectRect(footer->rect(), {440, 410, 600, 100}, "footer");
    EXPECT_EQ(close->offsetMin(), (Vec2{-30, -30}));
    EXPECT_EQ(close->offsetMax(), (Vec2{30, 30}));
}

TEST_F(LayoutTest, SafeAreaHoldsTheCanvasChildrenUnlessOneIgnoresIt) {
    UIScreen::size = {2520, 1080};
    // The insets are left, top, right and bottom in screen pixels; they are not scaled by 1.5 as
    // the element sizes are.
    UIScreen::safeArea = {120, 0, 90, 30};
    RectTransform* hud = UIFactory::CreateElement("Hud", root());
    hud->Stretch();
    RectTransform* pause = UIFactory::CreateElement("Pause", &hud->transform(), {80, 80});
    pause->SetAnchors({1, 1}, {1, 1});
    pause->pivot = {1, 1};
    RectTransform* dim = UIFactory::CreateElement("Dim", root());
    dim->Stretch();
    dim->ignoreSafeArea = true;

    canvas->Layout();
    ExpectRect(hud->rect(), {120, 0, 2520 - 210, 1050}, "hud");
    ExpectRect(pause->rect(), {2520 - 90 - 120, 0, 120, 120}, "pause");
    ExpectRect(dim->rect(), {0, 0, 2520, 1080}, "dim");
}

TEST_F(LayoutTest, LocalScaleShrinksTheBranchAboutThePivot) {
    RectTransform* popup = UIFactory::CreateElement("Popup", root(), {400, 200});
    RectTransform* child = UIFactory::CreateElement("Ok", &popup->transform(), {100, 50});
    child->SetAnchors({1, 0}, {1, 0});
    child->pivot = {1, 0};
    popup->transform().SetLocalScale({0.5f, 0.5f});
    canvas->Layout();
    // The popup shrinks about its centre, so 400×200 becomes 200×100 around (640, 360). The child
    // keeps to the shrunken bottom-right corner (740, 410) and inherits the half scale without
    // having one of its own.
    ExpectRect(popup->rect(), {540, 310, 200, 100}, "popup");
    ExpectRect(child->rect(), {690, 385, 50, 25}, "child");
    EXPECT_FLOAT_EQ(child->scale().x, 0.5f);
}

}  // namespace
}  // namespace engine::test
