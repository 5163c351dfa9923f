// The first playable stage, booted for real and played headless.
#include <cmath>

#include "engine/render/Camera.h"
#include "game/enemies/SoulBox.h"
#include "game/run/GameConstant.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using CustomPool::PoolKey;
using CustomPool::PoolName;
using GameScripts::GameConstant;
using GameScripts::PlayerState;
using LevelState = GameScripts::LevelManager::LevelState;

namespace {

class ScenarioRunTest : public ScenarioTest {};

// What the level flow and the run controller say in one frame.
struct Sample {
    long frame;
    int wave;
    bool started;
    LevelState state;
    float gameSpeed;
    float heroSpeed;
};

TEST_F(ScenarioRunTest, AScriptedRunGoesThroughEveryWaveToTheBossAtEachWavesSpeed) {
    ASSERT_TRUE(Boot());
    // Kept out of harm's way, so the run goes through uninterrupted.
    status().ApplyEffect(GameScripts::PlayerEffectType::ProtectBySkill);
    // The handle is tested in the frame hook, so no sample is taken once the level manager is
    // gone.
    engine::Handle<GameScripts::LevelManager> stage = level();
    std::vector<Sample> samples;
    // Takes one sample a frame while the level exists. The search for the last frame of a wave
    // below relies on there being no gap.
    onFrame = [&] {
        if (stage)
            samples.push_back({frames(), stage->waveSettingIndex(), stage->isLevelStarted(),
                               stage->currentState(), run().gameSpeed, hero()->currentSpeed});
    };
    // Two taps 40 frames apart, then up to 13000 frames for the four waves and the boss's
    // countdown, and 30 more after it wakes.
    Play(R"({"steps": [{"run": 60}, {"tap": true}, {"run": 40}, {"tap": true},
                       {"until": "AwakeBoss", "maxFrames": 13000}, {"run": 30}]})");
    onFrame = nullptr;

    ASSERT_EQ(Count(GameState::AwakeBoss), 1) << "the waves ran out and the boss woke within the frames";
    EXPECT_EQ(Count(GameState::PlayerDie), 0);
    const nlohmann::json waves = Content("stages/stage1.json")["waves"];
    // A wave added to or taken from the stage needs this number changed, and perhaps the frame
    // limit above too.
    ASSERT_EQ(waves.size(), 4u);

    // Where each wave began: the first one when the first platform was placed, the others at the change.
    std::vector<long> begins;
    long waitFrom = -1;
    for (const Sample& s : samples) {
        // Frames before the level has started do not count, so the first wave is timed from its
        // first platform and not from the boot.
        if (!s.started) continue;
        // The current wave is begins.size() - 1. When the index goes from 0 to 1, begins holds one
        // entry, so a new start is noted and the index must equal 1; a jump to 2 or a step back to
        // an earlier wave fails there.
        if (begins.empty() || s.wave != static_cast<int>(begins.size()) - 1) {
            ASSERT_EQ(s.wave, static_cast<int>(begins.size())) << "waves come in order, each once";
            begins.push_back(s.frame);
        }
        SCOPED_TRACE(::testing::Message() << "frame " << s.frame << ", wave " << s.wave);
        // Only the running state ties the game speed to the wave; the other states are left out of
        // the comparison.
        if (s.state == LevelState::LevelRun) {
            ASSERT_FLOAT_EQ(s.gameSpeed, waves[static_cast<size_t>(s.wave)]["gameSpeed"].get<float>());
        }
        if (s.state == LevelState::WaitSpawnBoss && waitFrom < 0) waitFrom = s.frame;
    }
    ASSERT_EQ(begins.size(), waves.size());
    ASSERT_GT(waitFrom, 0) << "the level flow waited for the last platform before the boss";
    // The start of the boss wait closes the last wave, so begins[i + 1] - begins[i] gives a length
    // for all four.
    begins.push_back(waitFrom);
    for (size_t i = 0; i < waves.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "wave " << i);
        // The length is turned into time by one fixed speed, not by the wave's own gameSpeed. A
        // length of 300 at a fixed speed of 10 would last 30 s, or 1800 frames, with 2 frames of
        // leeway.
        const double seconds = waves[i]["waveLength"].get<double>() / GameConstant::gameSpeedForCalWaveTime;
        EXPECT_NEAR(static_cast<double>(begins[i + 1] - begins[i]), seconds * 60, 2);
        // The hero runs at the wave's speed by the end of it.
        const Sample& last = *std::find_if(samples.begin(), samples.end(),
                                           [&](const Sample& s) { return s.frame == begins[i + 1] - 1; });
        EXPECT_FLOAT_EQ(last.heroSpeed, waves[i]["gameSpeed"].get<float>());
    }
    // The boss wakes no sooner than its 5 s countdown after the waves, and the run keeps the last speed.
    EXPECT_GE(FrameOf(GameState::AwakeBoss) - waitFrom, 5 * 60);
    EXPECT_EQ(level()->currentState(), LevelState::None);
    EXPECT_FLOAT_EQ(run().gameSpeed, waves.back()["gameSpeed"].get<float>());
    EXPECT_GT(run().metterRun, 1000.f);
}

TEST_F(ScenarioRunTest, ATapDuringTheDoubleJumpsRiseMakesTheHeroJumpRightAfterLanding) {
    ASSERT_TRUE(Boot());
    QuietStage();
    ASSERT_TRUE(Landed());
    Tap();
    ASSERT_TRUE(RunUntil([] { return hero()->currentState() == PlayerState::Jump; }, 3));
    Frame(10);
    Tap();
    ASSERT_TRUE(RunUntil([] { return hero()->currentState() == PlayerState::DoubleJump; }, 3));
    // A few frames into the double jump, while the velocity is still upward, is where a third jump
    // would be easiest to notice.
    Frame(3);
    ASSERT_GT(hero()->m_Body->velocity().y, 0.f) << "still rising";
    Tap();
    Frame(2);
    EXPECT_EQ(hero()->currentState(), PlayerState::DoubleJump);
    EXPECT_TRUE(hero()->jumpRequest().pending()) << "the tap waits: no third jump in the air";

    ASSERT_TRUE(RunUntil([] { return hero()->currentState() == PlayerState::Run; }, 240));
    // The loop before stops at the first frame in Run, so the waiting tap has just two frames to
    // turn it into a Jump.
    EXPECT_TRUE(RunUntil([] { return hero()->currentState() == PlayerState::Jump; }, 2))
        << "the waiting tap jumps on landing";
    EXPECT_FALSE(hero()->jumpRequest().pending());
    // Without a tap waiting, a landing stays on the ground.
    ASSERT_TRUE(RunUntil([] { return hero()->currentState() == PlayerState::Run; }, 240));
    // A request that was not cleared by the jump would send the hero up again within this second.
    Frame(60);
    EXPECT_EQ(hero()->currentState(), PlayerState::Run);
    // Several taps but one report: the tap made in the air waited for the ground and did not count
    // as another double jump.
    EXPECT_EQ(ReportsOf(GameScripts::TrackingPropertyName::DoubleJumpCount).size(), 1u);
}

TEST_F(ScenarioRunTest, AShieldAndAMagnetLastTheirTimesAndWorkWhileTheyLast) {
    ASSERT_TRUE(Boot());
    QuietStage();
    ASSERT_TRUE(Landed());
    using Status = GameScripts::PlayerStatusEffect;
    // Member pointers let the two items share one body: timeLeft picks the timer to read, and
    // shown picks the object that must be active while it runs.
    struct Case {
        const char* name;
        PoolKey item;
        float duration;
        float (Status::*timeLeft)() const;
        engine::Handle<engine::GameObject> Status::*shown;
    };
    for (const Case& c : {Case{"shield", PoolKey::ItemShield, GameConstant::protectByItemDuration,
                               &Status::shieldTimeLeft, &Status::gojItemProtectEfx},
                          Case{"magnet", PoolKey::ItemMagnet, GameConstant::magnetEffectDuration,
                               &Status::magnetTimeLeft, &Status::gojMagetTrigger}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Spawn(PoolName::PoolItem, c.item, heroPosition() + engine::Vec2{3, 0.8f}));
        ASSERT_TRUE(RunUntil([&] { return (status().*c.timeLeft)() > 0; }, 60)) << "picked up on the way";
        EXPECT_TRUE((status().*c.shown)->activeSelf());

        // While it lasts it does its work: a shot at the hero does nothing, a coin overhead flies to him.
        const float healthBefore = health().currentHealth();
        // Taken after the pickup and before the arrow or the coin appears, so what changes later
        // comes from the effect under test.
        const int coinsBefore = run().coinCount;
        if (c.item == PoolKey::ItemShield) {
            ASSERT_TRUE(ShootArrow(4));
        } else {
            ASSERT_TRUE(Place("Items/Coin", heroPosition() + engine::Vec2{5, 3.2f}));
        }
        // Counted from the pickup: this stops 0.2 s before the end, and the 0.3 s further down
        // goes 0.1 s past it.
        Seconds(c.duration - 0.2f);
        EXPECT_GT((status().*c.timeLeft)(), 0.f) << "still on just before its time is up";
        EXPECT_TRUE((status().*c.shown)->activeSelf());
        if (c.item == PoolKey::ItemShield) {
            EXPECT_TRUE(status().isProtected());
            EXPECT_EQ(health().currentHealth(), healthBefore) << "the shot was taken by the shield";
        } else {
            EXPECT_EQ(run().coinCount, coinsBefore + 1) << "the coin out of reach was pulled in";
        }
        Seconds(0.3f);
        EXPECT_LE((status().*c.timeLeft)(), 0.f) << "off once its time is up";
        EXPECT_FALSE((status().*c.shown)->activeSelf());
        // Checked for the magnet as well, which must not leave the hero protected.
        EXPECT_FALSE(status().isProtected());
    }
}

TEST_F(ScenarioRunTest, ASoulBoxHealsTwoAndCountsAsABrokenSoulBox) {
    ASSERT_TRUE(Boot());
    QuietStage();
    ASSERT_TRUE(Landed());
    const float full = health().currentHealth();
    for (int shot = 0; shot < 3; ++shot) {
        const float before = health().currentHealth();
        ASSERT_TRUE(ShootArrow(4));
        // Waits for each arrow to hurt before the next is shot, so the three losses add up. With
        // too little health lost, the limit at full health could hide the size of the heal.
        ASSERT_TRUE(RunUntil([&] { return health().currentHealth() < before; }, 60));
    }
    const float hurt = health().currentHealth();
    ASSERT_LE(hurt + GameConstant::soulBoxHealthRestore, full) << "room for the whole heal";

    // Placed as the level flow places it: ahead, at platform height.
    engine::GameObject* box =
        Spawn(PoolName::PoolItem, PoolKey::SoulBox, {heroPosition().x + 4, level()->postYSpawnPlatform});
    ASSERT_TRUE(box);
    ASSERT_TRUE(RunUntil([&] { return health().currentHealth() > hurt; }, 90)) << "the hero broke the box";
    // The flight is timed from here, the frame in which the heal was first seen.
    const long healFrame = frames();
    EXPECT_FLOAT_EQ(health().currentHealth(), hurt + GameConstant::soulBoxHealthRestore);
    auto broken = ReportsOf(GameScripts::TrackingPropertyName::BreakSoulBoxCount);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], (Report{GameScripts::TrackingPropertyName::BreakSoulBoxCount,
                                 GameScripts::ModifyType::ADD, 1}));
    auto* soulBox = box->GetComponent<GameScripts::SoulBox>();
    ASSERT_TRUE(soulBox);
    EXPECT_TRUE(soulBox->isBroken());

    // Its soul flies to the health display in the top-left corner of the view and goes home.
    ASSERT_EQ(ActiveCopies("Efx_SoulHealthFly").size(), 1u);
    // The handle keeps pointing at this one copy, so the wait below follows the same soul until it
    // is switched off.
    engine::Handle<engine::GameObject> soul = ActiveCopies("Efx_SoulHealthFly").front();
    auto* camera = engine::Camera::main();
    engine::Vec2 last, corner;
    const bool home = RunUntil(
        [&] {
            // Returns before the positions are updated, so last and corner keep the values of the
            // final frame in flight and not those of a soul already back in its pool.
            if (!soul->activeSelf()) return true;
            last = soul->transform().position();
            // Worked out anew each frame because the camera moves with the run. With the camera at
            // (100, 0), a half width of 9 and a size of 5, the corner is (91.5, 4.5).
            corner = camera->transform().position() +
                     engine::Vec2{0.5f - camera->halfWidth(), camera->orthographicSize - 0.5f};
            return false;
        },
        180);
    EXPECT_TRUE(home) << "the soul went back to its pool";
    // 120 frames are 2 s, a lower bound that a soul switched off early would miss.
    EXPECT_GE(frames() - healFrame, 120) << "after its whole flight";
    EXPECT_NEAR(last.x, corner.x, 0.25f);
    EXPECT_NEAR(last.y, corner.y, 0.25f);
    // Running on through the broken box heals nothing more.
    EXPECT_FLOAT_EQ(health().currentHealth(), hurt + GameConstant::soulBoxHealthRestore);
}

}  // namespace
