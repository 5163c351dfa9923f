/*
 * Builds a complete hero and the world he needs, so that player tests can work on a real run.
 * SetUp opens the audio, starts recording game states and makes the effect pools; StartRun then
 * registers the hero template, creates the run controller, broadcasts GameStart and returns the
 * hero's parts as a Hero. After that a test drives him with Tap, SpeedChange or direct calls and
 * reads the outcome through states(), PickupReports(), ActiveCopies() and Voices(). Clips, pools
 * and `run` belong to one test, while the list of states is shared and cleared in SetUp.
 */
#pragma once
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioJson.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/run/GameController.h"
#include "tests/game/support/HeroWorldTest.h"
#include "tests/game/support/PooledCopies.h"

namespace hero_test {

// A rig with every animation the hero plays. "death" outlasts the 0.7 s of slowed time by less than the
// default mix, so a rebirth right after the slow motion sees it complete while it fades out.
inline const char* kRig = R"({
  "name": "hero-test",
  "defaultMix": 0.4,
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 0.6, "length": 0.5 } ],
  "slots": [ { "name": "torso", "bone": "body", "attachment": "box",
               "attachments": { "box": { "type": "rectangle", "width": 0.5, "height": 1 } } } ],
  "animations": {
    "Run":        { "duration": 0.6, "bones": { "body": { "rotate": [ { "time": 0, "angle": 5 } ] } } },
    "Jump":       { "duration": 0.4 },
    "DoubleJump": { "duration": 0.3, "bones": { "body": { "rotate": [ { "time": 0, "angle": 0 },
                                                                         { "time": 0.3, "angle": 360 } ] } } },
    "Fall":       { "duration": 0.5 },
    "attack":     { "duration": 0.3 },
    "death":      { "duration": 1.0 },
    "reborn":     { "duration": 0.5 }
  }
})";

using Lines = std::vector<std::string>;
using game_test::QuestReport;

// The hero's parts, as the hero template builds them.
struct Hero : game_test::HeroParts {
    // Borrowed pointers, filled by HeroTest::Parts; they are good only as long as the hero's
    // object exists.
    game::PlayerSound* sound = nullptr;
    engine::ParticleSystem* collectParticles = nullptr;
    engine::ParticleSystem* hurtBlood = nullptr;
    engine::ParticleSystem* deadBlood = nullptr;
    engine::ParticleSystem* dust = nullptr;
    engine::GameObject* magnetTrigger = nullptr;
    engine::GameObject* shieldEfx = nullptr;

    GameScripts::PlayerState state() const { return controller->currentState(); }
};

// A run on a long flat ground: the run controller builds the hero from "Players/Player_<n>" and GameStart
// brings him in.
class HeroTest : public game_test::HeroWorldTest {
protected:
    // BuildHero hands both velocities to the controller, so tests can compare against these
    // constants instead of repeating numbers.
    static constexpr float kJumpVelocity = 6.f;
    static constexpr float kDoubleJumpVelocity = 5.f;

    HeroTest() : HeroWorldTest(kRig, "hero-test.json", GameScripts::PlayerName::Raven) {}

    void SetUp() override {
        // The last argument 0 keeps a driver that is already set in the environment. It has to
        // come before OpenAudio(), as the driver is chosen when the device opens.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        HeroWorldTest::SetUp();
        engine::Time::fixedDeltaTime = 0.02f;
        OpenAudio();
        CustomMessage::MessageManager::AddListener(
            CustomMessage::MessageName::GameStateChange,
            CustomMessage::Callback<GameScripts::GameState>(&RecordState));
        // states() is static and outlives a test, so without this a test would also count the
        // states recorded by the one before it.
        states().clear();
        MakePools();
    }

    void TearDown() override {
        // The world goes down while the audio device is still open, and the mixer is reset last.
        // The clips are members, so they outlive this method and the sounds never point at freed
        // samples during it.
        HeroWorldTest::TearDown();
        engine::AudioDevice::Close();
        engine::AudioMixer::Reset();
    }

    // ---- the world ----

    // An object template of plain objects named `name`, for the pools.
    static engine::Template Plain(const std::string& name) {
        // The builder captures `name` by value because the template is used long after this call
        // has returned.
        return engine::Template(
            name, std::make_shared<const engine::Template::Builder>([name](engine::Transform* parent) {
                return engine::GameObject::Create(name, parent);
            }));
    }

    static CustomPool::ObjectPooling Pooling(CustomPool::PoolKey key, engine::Template t) {
        CustomPool::ObjectPooling p;
        p.poolKey = key;
        p.preloadAmount = 1;
        p.m_template = std::move(t);
        return p;
    }

    // The effects pool's templates; a test fixture adds its own by overriding.
    virtual std::vector<CustomPool::ObjectPooling> EfxPools() {
        // Called from SetUp and not from a constructor, so an override in a derived fixture does
        // take effect. An override that drops Efx_ItemCollect leaves the pick-up effect without
        // its template.
        return {Pooling(CustomPool::PoolKey::Efx_ItemCollect, Plain("Efx_ItemCollect"))};
    }

    void MakePools() {
        using CustomPool::PoolKey;
        using CustomPool::PoolName;
        engine::World::Get().BeginHold();
        allScene =
            engine::GameObject::Create("PoolAllScene")
                ->AddComponent<CustomPool::PoolObjectManager>(
                    PoolName::PoolAllScene,
                    std::vector{Pooling(PoolKey::Efx_Player_ColGround, Plain("Efx_Player_ColGround")),
                                Pooling(PoolKey::Efx_Player_DoubleJump, Plain("Efx_Player_DoubleJump"))});
        efx = engine::GameObject::Create("PoolEfx")->AddComponent<CustomPool::PoolObjectManager>(
            PoolName::PoolEfx, EfxPools());
        engine::World::Get().EndHold();
    }

    // ---- the hero ----

    engine::GameObject* BuildHero(engine::Transform* parent) {
        using namespace engine;
        namespace Layer = game::Layer;
        auto* go = GameObject::Create("Hero", parent);
        go->layer = Layer::Player;
        // heroStart is read when the run controller builds the hero, so a test that wants another
        // start must change it before StartRun.
        go->transform().SetLocalPosition(heroStart);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetFixedRotation(true);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.6f, 1.2f});
        // The offset is half the box's height, which puts his feet at the object's origin:
        // standing on a floor at y = 0 means a position of about y = 0.
        box->SetOffset({0, 0.6f});
        auto* skeleton = go->AddComponent<anim::SkeletonAnimation>();
        skeleton->SetSkeletonData(rig);
        auto* sound = go->AddComponent<game::PlayerSound>();
        // The sound gets plain pointers in slot order, with clips[0] as slot 0. The fixture keeps
        // ownership.
        for (auto& c : clips) sound->listAudio.push_back(c.get());

        auto* controller = go->AddComponent<GameScripts::PlayerController>();
        controller->m_Body = body;
        controller->skeletonAnimation = skeleton;
        controller->playerSound = sound;
        // Ground and Platform are joined into one mask, so he can land on both.
        controller->groundLayerMask =
            LayerMask::Of(Layer::Ground).value | LayerMask::Of(Layer::Platform).value;
        controller->jumpVelocity = kJumpVelocity;
        controller->doubleJumpVelocity = kDoubleJumpVelocity;
        controller->ptcDustRun = Particles(go, "Dust");
        controller->baseAttackAnimationName = {"attack"};
        controller->deathAnimationName = {"death"};

        auto* status = go->AddComponent<GameScripts::PlayerStatusEffect>();
        auto* magnet = GameObject::Create("Magnet", &go->transform());
        // The magnet's area is on a layer of its own, apart from the hero's body, which lets the
        // two triggers be told apart by layer.
        magnet->layer = Layer::Magnet;
        auto* magnetArea = magnet->AddComponent<CircleCollider2D>();
        magnetArea->SetRadius(3);
        magnetArea->SetIsTrigger(true);
        status->gojMagetTrigger = magnet;
        status->gojItemProtectEfx = GameObject::Create("Shield", &go->transform());

        auto* health = go->AddComponent<GameScripts::PlayerHealth>();
        health->playerController = controller;
        health->playerStatus = status;
        health->ptcsHurtBlood = Particles(go, "HurtBlood");
        health->ptcsDeadBlood = Particles(go, "DeadBlood");

        auto* collector = go->AddComponent<GameScripts::PlayerItemCollect>();
        collector->playerStatusEffect = status;
        collector->playerHealth = health;
        collector->ptcCollect = Particles(go, "Collect");
        collector->playerSound = sound;
        return go;
    }

    static engine::ParticleSystem* Particles(engine::GameObject* owner, const char* name) {
        auto* p =
            engine::GameObject::Create(name, &owner->transform())->AddComponent<engine::ParticleSystem>();
        // Particles stay quiet until game code plays them, so isPlaying() in a test shows that
        // something started them.
        p->playOnAwake = false;
        return p;
    }

    // The run controller with the hero built from its template, started by GameStart; lands him on the
    // ground. Without ground of its own, the test runs on a long flat floor with its top at y = 0.
    Hero StartRun(bool land = true) {
        // A test that wants other terrain must create its "Ground" before this call; otherwise the
        // long floor is added as well.
        if (!engine::World::Get().Find("Ground")) Ground(-20, 200);
        // Each player name gets the same builder, so the run finds a template whichever hero is
        // chosen. The builder holds `this` and reads the fixture's rig, clips and start position,
        // so it must not run after the fixture is gone.
        for (int hero = 0; hero < GameScripts::kPlayerNameCount; ++hero)
            engine::Resources::Register("Players/Player_" + std::to_string(hero),
                                        [this](engine::Transform* parent) { return BuildHero(parent); });
        run = engine::GameObject::Create("GameController")->AddComponent<GameScripts::GameController>();
        EXPECT_NE(GameScripts::PlayerController::OfRun(), nullptr) << "the run controller built the hero's controller";
        // Sent after the run controller exists, since a message broadcast earlier would have no
        // controller to hear it.
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange,
                                                 GameScripts::GameState::GameStart);
        Hero h = Parts(run->hero());
        Frame();
        // With `land` false the hero comes back after one frame, for tests that need him still in
        // the air. EXPECT is used because ASSERT cannot stand in a function that returns a value;
        // after a failed landing the test goes on.
        if (land) {
            EXPECT_TRUE(RunUntil([&] { return h.state() == GameScripts::PlayerState::Run; })) << "landed";
        }
        return h;
    }

    // Expects an object made by BuildHero: the components are used without a check, so a missing
    // collector, health, controller or status would be a null access.
    static Hero Parts(engine::GameObject* go) {
        Hero h;
        h.object = go;
        h.controller = go->GetComponent<GameScripts::PlayerController>();
        h.health = go->GetComponent<GameScripts::PlayerHealth>();
        h.status = go->GetComponent<GameScripts::PlayerStatusEffect>();
        h.collector = go->GetComponent<GameScripts::PlayerItemCollect>();
        h.sound = go->GetComponent<game::PlayerSound>();
        h.skeleton = go->GetComponent<engine::anim::SkeletonAnimation>();
        h.body = go->GetComponent<engine::Rigidbody2D>();
        h.collectParticles = h.collector->ptcCollect.get();
        h.hurtBlood = h.health->ptcsHurtBlood.get();
        h.deadBlood = h.health->ptcsDeadBlood.get();
        h.dust = h.controller->ptcDustRun.get();
        h.magnetTrigger = h.status->gojMagetTrigger.get();
        h.shieldEfx = h.status->gojItemProtectEfx.get();
        return h;
    }

    // ---- input ----

    // A finger down and up in the middle of the screen, read by the run's input reader (made on first use).
    static void Tap() {
        // The reader has to exist before the touches are injected. Begin and end are both queued
        // in the same call, so the test must run a frame afterwards for the tap to be read.
        if (!engine::World::Get().FindObjectOfType<GameScripts::InputController>())
            engine::GameObject::Create("InputController")->AddComponent<GameScripts::InputController>();
        constexpr int kFinger = 1;
        engine::Input::InjectTouchBegin(kFinger, {640, 360});
        engine::Input::InjectTouchEnd(kFinger, {640, 360});
    }
    static bool TapPending() {
        auto* hero = engine::World::Get().FindObjectOfType<GameScripts::PlayerController>();
        // Without a hero in the world the answer is false, not an error.
        return hero && hero->jumpRequest().pending();
    }

    static void SpeedChange(float factor, bool baseSpeed) {
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameSpeedChange, factor,
                                                 baseSpeed);
    }

    // ---- what happened ----

    static std::vector<GameScripts::GameState>& states() {
        // A local static, because RecordState is registered as a plain function and has no fixture
        // object to store into.
        static std::vector<GameScripts::GameState> s;
        return s;
    }
    static int Count(GameScripts::GameState state) {
        return static_cast<int>(std::count(states().begin(), states().end(), state));
    }
    // Reports other than the run controller's per-frame distance and score.
    std::vector<QuestReport> PickupReports() const {
        // The combo record is left out too, so a destroyed trap or a collected coin yields just
        // its own report. The order of arrival is kept, as tests compare the whole list.
        std::vector<QuestReport> out;
        for (const auto& r : quests)
            if (r.property != GameScripts::TrackingPropertyName::TravelMeterCount &&
                r.property != GameScripts::TrackingPropertyName::Score &&
                r.property != GameScripts::TrackingPropertyName::HighestCombo)
                out.push_back(r);
        return out;
    }
    // Active pooled copies named `name` (effects spawned and not yet returned).
    static std::vector<engine::GameObject*> ActiveCopies(const std::string& name) {
        return game_test::ActiveCopies(name);
    }
    // Sounds of the hero's source now alive (main clip and one-shots).
    static int Voices(const Hero& h) { return h.sound->audioSource()->voiceCount(); }
    // The slot is not checked: it must be from 0 to PlayerSound::SlotCount - 1.
    const engine::AudioClip* Clip(int slot) const { return clips[static_cast<size_t>(slot)].get(); }

    // Half a unit above the default floor, so each run starts with a short fall and a landing.
    engine::Vec2 heroStart{0, 0.5f};
    // Null until StartRun is called; tests that skip it must not read run counters.
    GameScripts::GameController* run = nullptr;
    CustomPool::PoolObjectManager* allScene = nullptr;
    CustomPool::PoolObjectManager* efx = nullptr;

private:
    void OpenAudio() {
        const auto settings =
            engine::AudioSettings::FromJson(engine::AudioJson::ReadFile("content/audio/mixer.json"));
        engine::AudioMixer::Configure(settings);
        ASSERT_TRUE(engine::AudioDevice::Open(settings)) << "tests run with SDL_AUDIODRIVER=dummy";
        for (int slot = 0; slot < game::PlayerSound::SlotCount; ++slot) {
            // 44100 * 5 = 220500 samples per clip keep a sound alive well after it starts, so
            // Voices() can count it. The sine step of 0.0627 per sample is about 440 Hz at 44100,
            // and slot + 1 multiplies it: slot 0 gives 440 Hz, slot 1 gives 880 Hz.
            std::vector<float> samples(44100 * 5);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = 0.3f * std::sin(0.0627f * static_cast<float>(i) * static_cast<float>(slot + 1));
            clips.push_back(std::make_unique<engine::AudioClip>("slot" + std::to_string(slot),
                                                                std::move(samples), 44100));
        }
    }
    static void RecordState(GameScripts::GameState state) { states().push_back(state); }

    // Owns the samples. Each clip sits behind its own pointer, so the addresses given to the
    // hero's sound stay valid when the vector grows.
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace hero_test
