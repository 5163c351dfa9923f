#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/core/MessageManager.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/InputController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerItemCollect.h"
#include "game/player/PlayerStatusEffect.h"
#include "game/run/GameManager.h"
#include "tests/game/support/QuestReports.h"

namespace game_test {

// The parts every hero has, however a test builds him.
struct HeroParts {
    engine::GameObject* object = nullptr;
    GameScripts::PlayerController* controller = nullptr;
    GameScripts::PlayerHealth* health = nullptr;
    GameScripts::PlayerStatusEffect* status = nullptr;
    GameScripts::PlayerItemCollect* collector = nullptr;
    engine::anim::SkeletonAnimation* skeleton = nullptr;
    engine::Rigidbody2D* body = nullptr;

    engine::anim::AnimationState& anim() const { return *skeleton->AnimationState(); }
    // The animation on a track, "" when it is idle.
    std::string Playing(int track) const {
        auto* e = anim().GetCurrent(track);
        return e && !e->IsEmptyAnimation() ? e->AnimationName() : std::string();
    }
    engine::Vec2 position() const { return object->transform().position(); }
};

// A clean world, message bus, input and physics for every test with a hero in it, his rig parsed, the
// quest reports recorded; `hero` is the hero the process plays, with the tutorial complete so he can die.
// One frame is 1/60 s of real time, input first as in the game's loop.
class HeroWorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    HeroWorldTest(const char* rigJson, const char* rigFile, GameScripts::PlayerName hero)
        : _rigJson(rigJson), _rigFile(rigFile), _hero(hero) {}

    void SetUp() override {
        Clean();
        engine::Physics2D::SetGravity({0, -9.81f});
        rig = engine::anim::SkeletonLoader::Parse(_rigJson, _rigFile).data;
        ASSERT_TRUE(rig);
        GameScripts::GameManager::SetProcessOverrides(_hero, GameScripts::TutorialStep::Completed);
        RecordQuestReports(quests);
    }
    void TearDown() override { Clean(); }

    static void Clean() {
        engine::World::Get().Reset();
        engine::Tween::Reset();
        engine::Input::Reset();
        CustomMessage::MessageManager::Cleanup();
        engine::Resources::Clear();
        engine::Physics2D::ResetLayerCollisions();
        engine::Time::timeScale = 1;
        GameScripts::QuestManager::modifyPropertyValue->Clear();
        GameScripts::GameManager::SetProcessOverrides({}, {});
    }

    // ---- the world ----

    static engine::GameObject* Ground(float fromX, float toX, float topY = 0, int layer = game::Layer::Ground) {
        auto* go = engine::GameObject::Create("Ground");
        go->layer = layer;
        go->transform().SetPosition({(fromX + toX) / 2, topY - 0.5f});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({toX - fromX, 1});
        return go;
    }

    // ---- time ----

    static void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::BeginFrame();
            engine::World::Get().Frame(kFrame);
        }
    }
    static void Seconds(float realSeconds) { Frame(static_cast<int>(std::lround(realSeconds / kFrame))); }
    // Frames until `done` holds (checked after each frame), at most `maxFrames`.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }

    static void Broadcast(GameScripts::GameState state) {
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, state);
    }

    // ---- what happened ----

    // Reports of one property.
    QuestReports Reports(GameScripts::TrackingPropertyName property) const { return ReportsOf(quests, property); }

    std::shared_ptr<const engine::anim::SkeletonData> rig;
    QuestReports quests;

private:
    const char* _rigJson;
    const char* _rigFile;
    GameScripts::PlayerName _hero;
};

}  // namespace game_test
