/*
 * Drives the camera rig frame by frame and checks following, shaking, vibration, the overlay and
 * the bonus background. Game states are broadcast as messages, the rig reacts, and the test steps
 * frames until tweens and shakes have moved on. Following moves the rig object, while shakes move
 * the camera child inside it, so the two can be measured apart. The fixture's clock advances with
 * the frames and stamps each buzz of the recorded motor. World and vibrator must be stepped
 * together for those stamps to match the game's time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/platform/Vibrator.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/services/Vibration.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/run/CameraController.h"
#include "tests/game/run/RunFixture.h"
#include "tests/game/run/RunScenes.h"

using CustomMessage::MessageManager;
using CustomMessage::MessageName;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using GameScripts::CameraController;
using GameScripts::GameController;
using GameScripts::GameState;

namespace {

// One buzz of the motor: when it started (seconds since the test began) and for how long.
struct Buzz {
    double at;
    uint32_t ms;
};

// A run controller with a still hero at x = 0 and the camera rig: controller object, camera child,
// overlay and bonus background. The motor is recorded and the vibrator's clock runs with the frames.
class CameraControllerTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // A builder is registered for each hero index before the controller is made, because the
        // hero is taken from the controller right afterwards.
        for (int i = 0; i < GameScripts::kPlayerNameCount; ++i)
            engine::Resources::Register(fmt::format("Players/Player_{}", i), [](engine::Transform* parent) {
                return GameObject::Create("Hero", parent);
            });
        run = run_test::CreateController();
        hero = run->hero();
        hero->SetActive(true);
        // A call with a positive length starts a buzz and is recorded with the test's clock; zero
        // means the motor is told to stop. The lambda captures the fixture, so it must be replaced
        // before the fixture goes away.
        engine::Vibrator::SetMotor([this](uint32_t ms) {
            if (ms > 0) buzzes.push_back({clock, ms});
            else ++stops;
        });
        rig = MakeRig(1600, 900);
        // One frame runs before each test body, so `clock` starts at 1/60 and not at 0.
        Step();
    }
    void TearDown() override {
        // Cancelling comes first, while the recording motor is still in place; then the motor is
        // swapped for an empty one. The tweens are dropped so that none left running reaches the
        // next test.
        engine::Vibrator::Cancel();
        engine::Vibrator::SetMotor({});
        engine::Tween::Reset();
        RunTest::TearDown();
    }

    static CameraController* MakeRig(int width, int height) {
        engine::World::Get().BeginHold();  // the whole rig wakes at once, as a builder makes it
        GameObject* root = GameObject::Create("CameraRig");
        auto* rig = root->AddComponent<CameraController>();
        GameObject* camObject = GameObject::Create("Main Camera", &root->transform());
        camObject->tag = "MainCamera";
        camObject->AddComponent<engine::Camera>()->SetScreenSize(width, height);
        rig->sprRdOverlay = GameObject::Create("Overlay", &camObject->transform())->AddComponent<engine::SpriteRenderer>();
        rig->bonusBG = GameObject::Create("BonusBG", &camObject->transform())->AddComponent<engine::SpriteRenderer>();
        engine::World::Get().EndHold();
        return rig;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::World::Get().Frame(1 / 60.f);
            engine::Vibrator::Update(1 / 60.f);
            // The clock moves on after both updates, so a buzz started during a frame carries the
            // time at which that frame began.
            clock += 1 / 60.0;
        }
    }
    // Rounds to whole frames, so a product that lands just under 414 for 6.9 seconds still gives
    // 414 frames.
    void Seconds(float s) { Step(static_cast<int>(std::lround(s * 60))); }
    static void Broadcast(GameState state) { MessageManager::Broadcast(MessageName::GameStateChange, state); }
    // The shake's displacement alone: the camera is a child of the rig, so following does not show
    // here, and (0, 0) means at rest.
    Vec2 CameraLocal() const { return rig->camera()->transform().localPosition(); }
    float X() const { return rig->transform().position().x; }
    // Buzzes from `since` on, as offsets from it.
    std::vector<std::pair<long, uint32_t>> BuzzesSince(double since) const {
        std::vector<std::pair<long, uint32_t>> out;
        // The small tolerance keeps a buzz that started exactly at `since`. Rounding to tenths
        // hides the odd frame of 1/60 second: a buzz at 1.017 s becomes 10.
        for (const Buzz& b : buzzes)
            if (b.at >= since - 1e-6) out.emplace_back(std::lround((b.at - since) * 10), b.ms);  // tenths of a second
        return out;
    }

    GameController* run = nullptr;
    GameObject* hero = nullptr;
    CameraController* rig = nullptr;
    std::vector<Buzz> buzzes;
    int stops = 0;
    double clock = 0;
};

TEST(CameraOffset, FollowsTheViewsShape) {
    struct Case {
        float aspect, offset;
    };
    // Half the view's width is 4.5 times the aspect, and the offset is that less a margin. 16:9
    // gives 8 and 21:9 gives 10.5, each less 2; 4:3 gives 6 and 3:2 gives 6.75, each less 1.5. The
    // margin therefore changes somewhere between 1.5 and 16:9.
    for (Case c : {Case{16.f / 9, 6.0f}, Case{4.f / 3, 4.5f}, Case{1.5f, 5.25f}, Case{21.f / 9, 8.5f}})
        EXPECT_NEAR(CameraController::OffsetForAspect(4.5f, c.aspect), c.offset, 1e-5f) << c.aspect;
}

TEST_F(CameraControllerTest, StartsWithTheOffsetOfItsViewAndKeepsItInStepWithTheWindow) {
    ASSERT_NE(rig, nullptr);
    EXPECT_FLOAT_EQ(rig->originOffsetX, 6.0f);
    EXPECT_FLOAT_EQ(rig->currentOffsetX, 6.0f);
    EXPECT_FLOAT_EQ(rig->camera()->orthographicSize, 4.5f);
    // 1200 by 900 is 4:3, so both offsets must drop from 6 to 4.5 within a single frame.
    rig->camera()->SetScreenSize(1200, 900);
    Step();
    EXPECT_FLOAT_EQ(rig->originOffsetX, 4.5f);
    EXPECT_FLOAT_EQ(rig->currentOffsetX, 4.5f);
}

TEST_F(CameraControllerTest, AtSpeedFiveAndSixtyFramesItCoversATwelfthOfTheWayEachFrame) {
    Step(10);
    EXPECT_FLOAT_EQ(X(), 0);  // not following before the run starts
    hero->transform().SetPosition({10, -2});
    Broadcast(GameState::GameStart);
    EXPECT_FLOAT_EQ(X(), 10);  // jumps onto the hero, then eases ahead of him
    // The hero's x of 10 plus the offset of 6.
    float target = 16;
    for (int frame = 0; frame < 5; ++frame) {
        float before = X();
        Step();
        // The step is speed times frame time, 5/60 or 1/12, of what is left. From 10 the first
        // frame covers 6/12 and reaches 10.5, the second 5.5/12, so the steps shrink as the rig
        // closes in.
        EXPECT_NEAR(X() - before, (target - before) / 12.f, 1e-4f) << frame;
    }
    EXPECT_FLOAT_EQ(rig->target.x, 16);
    EXPECT_FLOAT_EQ(rig->transform().position().y, 0);  // keeps its own height

    // 100/60 is about 1.67, which uncapped would carry the rig past its target.
    run->gameSpeed = 100;  // a factor above 1 is capped: straight onto the target
    Step();
    EXPECT_FLOAT_EQ(X(), 16);

    // Clearing the stage ends following, so the hero's move to 40 leaves the rig where it is.
    Broadcast(GameState::ClearStage);
    hero->transform().SetPosition({40, -2});
    Step(5);
    EXPECT_FLOAT_EQ(X(), 16);
}

TEST_F(CameraControllerTest, EventShakeVibratesWholeSecondsOrOneShortBuzz) {
    rig->ShakeOnEvent(10);
    Seconds(10.5f);
    // Ten entries of 1000 ms, pause first: buzzes at 1, 3, 5, 7 and 9 s.
    EXPECT_EQ(BuzzesSince(0.0), (std::vector<std::pair<long, uint32_t>>{
                                    {10, 1000}, {30, 1000}, {50, 1000}, {70, 1000}, {90, 1000}}));
    EXPECT_FALSE(engine::Vibrator::isVibrating());

    double before = clock;
    // Below one second there is no pattern with a leading pause: the single 500 ms buzz starts at
    // once, so no frame has to run before the check.
    rig->ShakeOnEvent(0.5f);
    EXPECT_EQ(BuzzesSince(before), (std::vector<std::pair<long, uint32_t>>{{0, 500}}));
}

TEST_F(CameraControllerTest, NoShakeBuzzesWhenThePlayerSwitchedVibrationOffOrTheGameDid) {
    // There are two separate switches, the stored setting and the game's own flag. Each round
    // turns exactly one of them off, and either alone must keep the motor silent.
    for (bool storedOff : {true, false}) {
        SCOPED_TRACE(storedOff ? "switched off in the settings" : "switched off by the game");
        GameScripts::PlayerPrefManager::isVibrateEnable(!storedOff);
        GameScripts::Vibration::isEnable = storedOff;
        const double before = clock;
        rig->ShakeOnHit();
        rig->ShakeOnEvent(3);
        Seconds(3.5f);
        rig->ContinueVibrationShakeEvent();
        EXPECT_TRUE(BuzzesSince(before).empty());
        EXPECT_FALSE(engine::Vibrator::isVibrating());
    }
    // With both switches on again the same hit must buzz, which shows that the silence above came
    // from the switches.
    GameScripts::PlayerPrefManager::isVibrateEnable(true);
    GameScripts::Vibration::isEnable = true;
    const double before = clock;
    rig->ShakeOnHit();
    EXPECT_EQ(BuzzesSince(before).size(), 1u) << "both on: it buzzes";
}

TEST_F(CameraControllerTest, PausingTheBossWakeShakeStopsTheBuzzAndResumingVibratesForWhatIsLeft) {
    // Waking the boss starts an event shake of ten seconds, so seven are left after three.
    Broadcast(GameState::AwakeBoss);
    Seconds(3);
    EXPECT_NEAR(rig->durationShakeEventTime(), 7, 1e-3f);
    rig->PauseVibrationShakeEvent();
    EXPECT_FALSE(engine::Vibrator::isVibrating());
    engine::Time::timeScale = 0;  // the pause panel holds the game
    // Frames still run here, but the remaining time counts in scaled time and so stands still.
    Seconds(4);
    EXPECT_NEAR(rig->durationShakeEventTime(), 7, 1e-3f);
    engine::Time::timeScale = 1;
    double resumed = clock;
    rig->ContinueVibrationShakeEvent();
    // Seven one-second entries, pause first, put the buzzes at 1, 3 and 5 s and end with a pause
    // from 6 to 7 s. At 6.9 s the motor is quiet, yet the pattern still counts as vibrating.
    Seconds(6.9f);
    EXPECT_TRUE(engine::Vibrator::isVibrating());
    Seconds(0.2f);
    EXPECT_FALSE(engine::Vibrator::isVibrating());  // seven entries: seven seconds
    EXPECT_EQ(BuzzesSince(resumed), (std::vector<std::pair<long, uint32_t>>{{10, 1000}, {30, 1000}, {50, 1000}}));
    rig->ContinueVibrationShakeEvent();  // no shake time left: nothing
    EXPECT_FALSE(engine::Vibrator::isVibrating());
}

TEST_F(CameraControllerTest, ANewHitShakeStartsFromRestAndEveryShakeEndsAtRest) {
    // The shake may reach 0.25 on each axis, so the farthest point is the corner, about 0.354 from
    // rest; the rest is room for float error.
    const float most = 0.25f * std::sqrt(2.f) + 1e-4f;
    rig->ShakeOnHit();
    EXPECT_EQ(BuzzesSince(0.0), (std::vector<std::pair<long, uint32_t>>{{0, 200}}));
    Step(6);
    EXPECT_NE(CameraLocal(), (Vec2{0, 0}));
    rig->ShakeOnHit();
    // The restart puts the camera back at once, before any frame runs. Otherwise the new shake
    // would build on the old displacement and could leave the camera off centre.
    EXPECT_EQ(CameraLocal(), (Vec2{0, 0}));
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_LE(CameraLocal().Length(), most);
    }
    Seconds(0.5f);
    EXPECT_FALSE(rig->isHitShaking());
    EXPECT_EQ(CameraLocal(), (Vec2{0, 0}));

    // Hit during an event shake: they add up, and stopping one leaves the other's part alone.
    rig->ShakeOnEvent(2);
    Step(3);
    rig->ShakeOnHit();
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_LE(CameraLocal().Length(), 2 * most);
    }
    // The hit shake is still running here. Ending the event shake must take away only its own
    // part, or the camera would not come back to exactly (0, 0) when the hit shake ends too.
    rig->StopShakeOnEvent();
    EXPECT_FALSE(rig->isEventShaking());
    Seconds(1);
    EXPECT_EQ(CameraLocal(), (Vec2{0, 0}));
}

TEST_F(CameraControllerTest, DeathMovesTheOffsetInThenStopsFollowingAndRebirthBringsItBack) {
    Broadcast(GameState::GameStart);
    rig->ShakeOnHit();
    Step(3);
    Broadcast(GameState::PlayerDie);
    EXPECT_FALSE(rig->isHitShaking());
    EXPECT_EQ(CameraLocal(), (Vec2{0, 0}));
    // Halfway through, the offset is between 6 and 2 and following is still on. It has to be,
    // because the offset moves the rig only through the follow target; following goes off once the
    // offset has reached 2.
    Seconds(0.5f);
    EXPECT_TRUE(rig->isFollowing);
    EXPECT_GT(rig->currentOffsetX, 2);
    EXPECT_LT(rig->currentOffsetX, 6);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(rig->currentOffsetX, 2);
    EXPECT_FALSE(rig->isFollowing);

    Broadcast(GameState::PlayerReborn);
    // Following returns at once, while the offset takes about a second to ease back to 6.
    EXPECT_TRUE(rig->isFollowing);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(rig->currentOffsetX, 6);
}

TEST_F(CameraControllerTest, OverlayFadesAndFlashes) {
    engine::SpriteRenderer* overlay = rig->sprRdOverlay.get();
    EXPECT_EQ(overlay->color.a, 0);
    Broadcast(GameState::BossExplose);
    EXPECT_EQ(overlay->color, Color::White());
    Seconds(0.5f);
    EXPECT_GT(overlay->color.a, 0);
    EXPECT_LT(overlay->color.a, 1);
    Seconds(0.6f);
    // The fade changes alpha only, so the overlay ends as transparent white.
    EXPECT_EQ(overlay->color, Color::White().WithAlpha(0));

    Broadcast(GameState::SwitchStage);
    // The colour turns black while still fully transparent, so no white left from the flash shows
    // as it fades in.
    EXPECT_EQ(overlay->color, Color::Black().WithAlpha(0));
    Seconds(0.3f);
    EXPECT_EQ(overlay->color, Color::Black());
}

TEST_F(CameraControllerTest, TheBonusZoneShowsItsBackgroundAndLeavingItFoldsItAway) {
    engine::SpriteRenderer* bonus = rig->bonusBG.get();
    EXPECT_FALSE(bonus->gameObject()->activeSelf());
    hero->transform().SetPosition({3, 0});
    Broadcast(GameState::ComeInPortal);
    EXPECT_TRUE(bonus->gameObject()->activeSelf());
    EXPECT_EQ(bonus->transform().localScale(), (Vec2{20, 10}));
    EXPECT_EQ(bonus->material().color, Color::White());
    // The overlay is opaque black the moment the portal is entered, so it covers the rig's jump
    // onto the hero and the background's appearance, and then clears.
    EXPECT_EQ(rig->sprRdOverlay->color, Color::Black());
    EXPECT_TRUE(rig->isFollowing);
    EXPECT_FLOAT_EQ(X(), 3);
    Seconds(1.1f);
    EXPECT_EQ(rig->sprRdOverlay->color.a, 0);

    Broadcast(GameState::ComeOutPortal);
    // Alpha drops to 0.7 at once. Height and alpha then run down to 0, and only after that is the
    // object switched off.
    EXPECT_EQ(bonus->material().color, (Color{1, 1, 1, 0.7f}));
    Seconds(0.25f);
    EXPECT_LT(bonus->transform().localScale().y, 10);
    Seconds(0.3f);
    EXPECT_FALSE(bonus->gameObject()->activeSelf());
    EXPECT_EQ(bonus->material().color.a, 0);
    EXPECT_EQ(bonus->transform().localScale().y, 0);
}

TEST_F(CameraControllerTest, RestartFollowsAgainAndClearsShakesAndOverlays) {
    // Leaves a shake, a vibration and a white flash all under way, so the restart has each of them
    // to clear.
    Broadcast(GameState::AwakeBoss);
    Broadcast(GameState::BossExplose);
    Step(10);
    hero->transform().SetPosition({-4, 0});
    Broadcast(GameState::GameRestart);
    EXPECT_TRUE(rig->isFollowing);
    // The rig lands on the hero itself, without the offset, as it does at the start of a run.
    EXPECT_FLOAT_EQ(X(), -4);
    EXPECT_FALSE(rig->isEventShaking());
    EXPECT_EQ(rig->durationShakeEventTime(), 0);
    EXPECT_FALSE(engine::Vibrator::isVibrating());
    EXPECT_EQ(CameraLocal(), (Vec2{0, 0}));
    EXPECT_EQ(rig->sprRdOverlay->color.a, 0);

    // The restart ended the first rumble, so a new one is needed to check the other way it stops.
    Broadcast(GameState::AwakeBoss);
    Broadcast(GameState::StartBossBattle);  // the boss is up: the rumble ends
    EXPECT_FALSE(rig->isEventShaking());
    EXPECT_FALSE(engine::Vibrator::isVibrating());
}

TEST_F(CameraControllerTest, ASecondRigDestroysItselfAndDestroyObjectLetsGo) {
    // Counted with the first rig already listening, so the second must leave this number
    // unchanged.
    size_t listeners = MessageManager::ListenerCount(MessageName::GameStateChange);
    // A handle turns empty when its object is destroyed, where a plain pointer would dangle.
    engine::Handle<CameraController> second = MakeRig(1600, 900);
    Step();
    EXPECT_EQ(CameraController::instance.get(), rig);
    EXPECT_FALSE(second);
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), listeners);

    rig->DestroyObject();
    EXPECT_FALSE(CameraController::instance);
    // `instance` is cleared immediately, but the listener is counted only after a frame has run.
    Step();
    EXPECT_EQ(MessageManager::ListenerCount(MessageName::GameStateChange), listeners - 1);
}

}  // namespace
