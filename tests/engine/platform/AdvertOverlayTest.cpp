#include <optional>

#include "PlatformFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/AdvertOverlayView.h"
#include "engine/platform/Adverts.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"

using namespace engine;
using platform_test::PlatformTest;

namespace {

struct AdvertOverlayTest : PlatformTest {
    std::unique_ptr<OffscreenTarget> target;
    std::optional<AdResult> result;

    void SetUp() override {
        PlatformTest::SetUp();
        Input::Reset();
        target = OffscreenTarget::Create(320, 480);
        ASSERT_TRUE(target);
        RenderSystem::Get().SetTarget(target.get());
        PlatformConfig c;
        c.advertSeconds = 3;
        Platform::Init(c);
        Adverts::Initialize();
        Seconds(1.5f);
        Adverts::ShowRewarded([this](AdResult r, const std::string&) { result = r; });
    }
    void TearDown() override {
        RenderSystem::Get().SetTarget(nullptr);
        Input::Reset();
        PlatformTest::TearDown();
    }
    void Tap(Vec2 at) {
        Input::InjectTouchBegin(0, at);
        Input::BeginFrame();
        Input::InjectTouchEnd(0, at);
        Input::BeginFrame();
    }
    static float Brightness(Color c) { return c.r + c.g + c.b; }
};

TEST_F(AdvertOverlayTest, CoversTheScreenWithTheCountdownAndACloseButton) {
    Frames(1);
    auto layout = AdvertOverlayView::LayoutFor(320, 480);
    EXPECT_LT(Brightness(target->ReadPixel(5, 470)), 0.3f);  // the dark screen
    Vec2 close{layout.close.x + layout.close.w / 2, layout.close.y + layout.close.h / 2};
    Color button =
        target->ReadPixel(static_cast<int>(close.x + layout.close.w * 0.35f), static_cast<int>(close.y));
    EXPECT_GT(Brightness(button), 1.0f);
    EXPECT_TRUE(layout.panel.Contains(layout.count));
    EXPECT_LE(layout.close.x + layout.close.w, 320.f);
}

TEST_F(AdvertOverlayTest, TappingCloseDuringTheCountdownSkipsTheAdvert) {
    auto layout = AdvertOverlayView::LayoutFor(320, 480);
    Tap({layout.panel.x + 5, layout.panel.y + 5});  // not the button
    Frames(2);
    EXPECT_TRUE(Adverts::overlay());
    Tap({layout.close.x + layout.close.w / 2, layout.close.y + layout.close.h / 2});
    EXPECT_FALSE(Adverts::overlay());
    Frames(2);
    EXPECT_EQ(result, AdResult::Skipped);
}

TEST_F(AdvertOverlayTest, BackAfterTheCountdownCollectsTheReward) {
    Seconds(3.2f);
    Input::InjectKeyDown(KeyCode::Escape);
    Input::BeginFrame();
    Frames(2);
    EXPECT_EQ(result, AdResult::Finished);
}

}  // namespace
