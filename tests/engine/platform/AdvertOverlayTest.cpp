/*
 * Checks the advert overlay as a player meets it: what it draws, how a tap or the back key closes
 * it, and how it holds the game still meanwhile. Each test starts with a rewarded advert of three
 * seconds requested over a 320 by 480 offscreen target. Closing takes effect while input is read,
 * but the outcome arrives with a later world frame. Step therefore runs input and world together,
 * whereas Tap moves input alone and Frames the world alone.
 */
#include <optional>

#include "PlatformFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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
        // The advert has to load before it can be shown. These 90 frames give it the time; a
        // request made too soon would end as Failed.
        Seconds(1.5f);
        Adverts::ShowRewarded([this](AdResult r, const std::string&) { result = r; });
    }
    void TearDown() override {
        // The render system was given a bare pointer to target, which dies with the fixture, so it
        // is taken back first.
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
    // One frame of the application: its input, then the world.
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Input::BeginFrame();
            World::Get().Frame(1.f / 60.f);
        }
    }
    static Vec2 CloseButton() {
        auto l = AdvertOverlayView::LayoutFor(320, 480);
        return {l.close.x + l.close.w / 2, l.close.y + l.close.h / 2};
    }
};

// Counts what the game would do each frame: its updates, and what it reads of the input.
struct GameStandIn : Component {
    int updates = 0, touchesSeen = 0;
    void Update() override {
        ++updates;
        // A touch held over several updates is added once for each, so zero means that no update
        // saw one.
        touchesSeen += static_cast<int>(Input::touchCount());
    }
};

TEST_F(AdvertOverlayTest, CoversTheScreenWithTheCountdownAndACloseButton) {
    Frames(1);
    auto layout = AdvertOverlayView::LayoutFor(320, 480);
    EXPECT_LT(Brightness(target->ReadPixel(5, 470)), 0.3f);  // the dark screen
    Vec2 close{layout.close.x + layout.close.w / 2, layout.close.y + layout.close.h / 2};
    // 0.35 of the width to the right of the centre is still on the button, whose edge lies at 0.5.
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
    // No world frame has run since the tap: reading the input is enough to close the overlay.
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

TEST_F(AdvertOverlayTest, WhileItShowsGameTimeComponentsAndTheInterfaceStandStillAndItsInputIsItsAlone) {
    auto* game = GameObject::Create("game")->AddComponent<GameStandIn>();
    int interfaceFrames = 0;
    const int listener = Input::AddFrameListener([&] { ++interfaceFrames; });
    Step();
    const int updates = game->updates, frames = interfaceFrames;
    const double gameTime = Time::time, realTime = Time::unscaledTime;

    Input::InjectTouchBegin(1, {100, 300});  // on the game, not the close button
    // Thirty frames make 0.5 s, so the 3 s fall to about 2.5; the tolerance below takes in the
    // single Step made before.
    Step(30);
    EXPECT_EQ(game->updates, updates) << "no component ran";
    EXPECT_EQ(Time::time, gameTime) << "no game time passed";
    EXPECT_NEAR(Time::unscaledTime - realTime, 0.5f, 1e-3f);
    EXPECT_NEAR(Adverts::overlay()->remaining, 2.5f, 0.05f) << "the advert counts down";
    EXPECT_EQ(interfaceFrames, frames) << "the interface heard nothing";
    EXPECT_FALSE(result.has_value()) << "no result while it shows";

    Input::InjectTouchEnd(1, {100, 300});
    // Finger 2 is never lifted, so the last check on touchesSeen can tell that a touch left over
    // from the advert stays hidden from the game.
    Input::InjectTouchBegin(2, CloseButton());
    Step();
    EXPECT_FALSE(Adverts::overlay());
    EXPECT_EQ(interfaceFrames, frames) << "the tap that closed it went to the advert alone";
    EXPECT_EQ(game->touchesSeen, 0);
    Step();
    EXPECT_EQ(result, AdResult::Skipped) << "closed during the countdown: nothing to pay";
    EXPECT_GT(game->updates, updates);
    EXPECT_GT(Time::time, gameTime);
    EXPECT_EQ(interfaceFrames, frames + 1) << "the interface hears input again";
    EXPECT_EQ(game->touchesSeen, 0) << "not even the closing finger, still down";
    // The listener writes to a local of this test, so it must be gone before the test returns.
    Input::RemoveFrameListener(listener);
}

TEST_F(AdvertOverlayTest, OnlyAnAdvertWatchedToTheEndReportsFinishedAndOnlyOnceItIsClosed) {
    // 185 frames are about 3.08 s, just past the countdown.
    Step(3 * 60 + 5);
    ASSERT_TRUE(Adverts::overlay()) << "someone has to close it";
    EXPECT_FALSE(result.has_value());
    Input::InjectTouchBegin(2, CloseButton());
    Step(2);
    EXPECT_EQ(result, AdResult::Finished);
}

}  // namespace
