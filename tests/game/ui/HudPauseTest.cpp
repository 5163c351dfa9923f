#include <memory>

#include "HudFixture.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/LocalAdvertProvider.h"
#include "game/run/VideoAdvertService.h"

namespace hud_test {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::Time;
using GameScripts::PanelGamePlay;
using GameScripts::PanelPause;

// The display during a run, with the pause panel behind its pause button.
class HudPauseTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The stage's input reader, which hands the display the Back key of each frame's command.
        engine::GameObject::Create("Input")->AddComponent<GameScripts::InputController>();
        panel = &MakeDisplay();
        Broadcast(GameState::GameStart);
        pause = controller->pnlPause.get();
    }
    static void Back() {
        Input::InjectKeyDown(KeyCode::Escape);
        Frame();
        Input::InjectKeyUp(KeyCode::Escape);
        Frame();
    }
    bool paused() const { return pause->isShowing(); }

    PanelGamePlay* panel = nullptr;
    PanelPause* pause = nullptr;
};

TEST_F(HudPauseTest, PauseButtonHoldsTheGameStillUntilResume) {
    Tap(panel->btPause.get());
    EXPECT_TRUE(paused());
    EXPECT_FALSE(panel->isShowing());
    EXPECT_EQ(Time::timeScale, 0.f);
    Time::timeScale = 1;  // e.g. the death's slow motion ending behind the overlay
    Frame();
    EXPECT_EQ(Time::timeScale, 0.f);
    Run(1.05f);  // the display fades out and the panel in, on real time
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(pause->canvasGroup->alpha, 1);

    Tap(pause->btResume.get());
    EXPECT_FALSE(paused());
    EXPECT_EQ(Time::timeScale, 0.f) << "held until the panel has slid away";
    EXPECT_TRUE(panel->isShowing());
    Run(1.05f);
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
}

TEST_F(HudPauseTest, BackPausesAndBackResumesOnePressEach) {
    Input::InjectKeyDown(KeyCode::Escape);
    Frame(3);  // held: still one press
    EXPECT_TRUE(paused());
    Input::InjectKeyUp(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(paused());
    Back();
    EXPECT_FALSE(paused());
    EXPECT_TRUE(panel->isShowing());  // the press that resumed did not pause again
    Run(1.05f);
    EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(HudPauseTest, BackDoesNothingWhileTheDisplayIsHidden) {
    Broadcast(GameState::PlayerDie);
    Back();
    EXPECT_FALSE(paused());
    EXPECT_EQ(Time::timeScale, 1.f);
}

TEST_F(HudPauseTest, LosingTheApplicationOrItsFocusPauses) {
    engine::World::Get().NotifyPause(true);
    EXPECT_TRUE(paused());
    Run(1.05f);
    Tap(pause->btResume.get());
    engine::World::Get().NotifyPause(false);  // coming back does not pause again
    EXPECT_FALSE(paused());
    engine::World::Get().NotifyFocus(false);
    EXPECT_TRUE(paused());
}

TEST_F(HudPauseTest, AnInterstitialPausingTheApplicationDoesNotOpenThePause) {
    engine::PlatformConfig config;
    config.headless = true;  // nobody closes it: it ends on its own
    config.advertSeconds = 0.5f;
    config.advertLoadSeconds = 0.1f;
    engine::Adverts::SetProvider(std::make_unique<engine::LocalAdvertProvider>(config));
    int hook = engine::World::Get().AddHook(engine::Phase::AfterLateUpdate, [](float) {
        engine::Adverts::provider().Update(Time::unscaledDeltaTime);
    });
    engine::Adverts::Initialize();
    Run(0.2f);
    ASSERT_TRUE(engine::Adverts::IsInterstitialAvailable());

    GameScripts::VideoAdvertService::ShowDefaultAdvert();
    EXPECT_TRUE(manager().isAdShowing);
    Run(1);
    EXPECT_FALSE(engine::Adverts::overlay().has_value());
    EXPECT_FALSE(paused());
    EXPECT_TRUE(panel->isShowing());
    EXPECT_FALSE(manager().isAdShowing);     // spent by the advert's own pause
    engine::World::Get().NotifyPause(true);  // the player leaving later does pause
    EXPECT_TRUE(paused());
    engine::World::Get().RemoveHook(hook);
    engine::Adverts::SetProvider(nullptr);
}

TEST_F(HudPauseTest, LeavingTheRunWhilePausedUnfreezesTheGame) {
    Tap(panel->btPause.get());
    ASSERT_EQ(Time::timeScale, 0.f);
    controller->DestroyObject();
    Frame();
    EXPECT_EQ(Time::timeScale, 1.f);
}

class HudTutorialPauseTest : public HudPauseTest {
protected:
    void SetUp() override {
        tutorial = GameScripts::TutorialStep::GamePlay;
        HudPauseTest::SetUp();
    }
};

TEST_F(HudTutorialPauseTest, TheTutorialRunIgnoresBackAndTheApplicationPause) {
    manager().isAdShowing = true;
    Back();
    engine::World::Get().NotifyPause(true);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(panel->isShowing());
    EXPECT_TRUE(manager().isAdShowing);  // the tutorial leaves the mark alone
}

}  // namespace
}  // namespace hud_test
