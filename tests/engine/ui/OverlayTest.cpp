/*
 * Checks what lies in front of what, both between canvases and between siblings on one canvas. The
 * canvas tests compare pixels drawn into an offscreen target and the order UICanvas::Sorted()
 * returns; the sibling test asks the EventSystem which image a point hits. All images are centred
 * and overlap, so the colour or hit at the middle shows which one is in front.
 */
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

class OverlayTest : public UIFixture {
protected:
    void TearDown() override {
        // RenderSystem only has a raw pointer to the target, so it must let go before the target
        // is destroyed.
        RenderSystem::Get().SetTarget(nullptr);
        UIFixture::TearDown();
        target.reset();
    }
    std::unique_ptr<OffscreenTarget> target;
};

TEST_F(OverlayTest, CanvasesDrawEachFrameInSortOrderAtTheTargetsSize) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    target = OffscreenTarget::Create(1024, 768);
    ASSERT_TRUE(target);
    RenderSystem::Get().SetTarget(target.get());
    GameObject* top = UIFactory::CreateCanvas("Popup", 5);
    // The blue image is made before the red one, so only the canvas's sort order of 5 can put it
    // on top.
    UIFactory::CreateImage(&top->transform(), VectorSprite::Rectangle(), Color{0, 0, 1, 1}, {100, 100});
    UIFactory::CreateImage(root(), VectorSprite::Rectangle(), Color{1, 0, 0, 1}, {300, 300});
    Frame();
    EXPECT_EQ(UIScreen::size, (Vec2{1024, 768}));
    EXPECT_TRUE(Near(target->ReadPixel(512, 384), Color{0, 0, 1, 1}));  // the popup over the screen below
    // The blue square reaches only about 53 px from the middle, so 156 px out shows the red one
    // just inside its edge.
    EXPECT_TRUE(Near(target->ReadPixel(512 - 156, 384), Color{1, 0, 0, 1}));  // 300 px scaled by 768 / 720 reach 160 px out
    EXPECT_TRUE(Near(target->ReadPixel(10, 10), Color::Black()));
    top->SetActive(false);
    Frame();
    EXPECT_TRUE(Near(target->ReadPixel(512, 384), Color{1, 0, 0, 1}));
}

TEST_F(OverlayTest, CanvasesOfEqualOrderKeepTheOrderTheyWereMadeIn) {
    UIFactory::CreateCanvas("Top", 5);
    UIFactory::CreateCanvas("Under", -1);
    UIFactory::CreateCanvas("Top again", 5);
    UIFactory::CreateCanvas("Screen again", 0);
    std::vector<std::string> names;
    for (UICanvas* c : UICanvas::Sorted()) names.push_back(c->gameObject()->name());
    // The fixture's own "Canvas" was made first and shares order 0 with "Screen again", so it
    // comes before it.
    EXPECT_EQ(names, (std::vector<std::string>{"Under", "Canvas", "Screen again", "Top", "Top again"}));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {

// Bringing an element to the front among its siblings makes it drawn last and hit first.
TEST_F(UIFixture, SiblingOrderPutsAnElementInFrontAndBack) {
    // No frame runs between the steps, so the hits must follow each change of order at once.
    Image* a = UIFactory::CreateImage(root(), VectorSprite::Rectangle(), Color::White(), {200, 200}, "A");
    Image* b = UIFactory::CreateImage(root(), VectorSprite::Rectangle(), Color::White(), {200, 200}, "B");
    Image* c = UIFactory::CreateImage(root(), VectorSprite::Rectangle(), Color::White(), {200, 200}, "C");
    const Vec2 middle{640, 360};
    EXPECT_EQ(EventSystem::Get().Raycast(middle), c);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2u);
    EXPECT_EQ(EventSystem::Get().Raycast(middle), a) << "in front: hit first";
    a->transform().SetAsFirstSibling();
    EXPECT_EQ(EventSystem::Get().Raycast(middle), c);
    // The order goes from A, B, C to A, C, B: an index past the end is held to the last place and
    // adds no child.
    b->transform().SetSiblingIndex(99);
    EXPECT_EQ(root()->GetChild(2), &b->transform()) << "past the end: last";
    EXPECT_EQ(root()->childCount(), 3u);
}

}  // namespace engine::test
