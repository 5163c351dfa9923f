/*
 * Supplies the common base for level tests: a stage with camera, item pool and running controller,
 * and builders for small levels. A test takes Settings(), changes what it needs and hands the
 * result to MakeLevel, then moves the camera with ScrollFrame and counts the items with Spawned.
 * Pool copies are found by name, so MakeItemPool and Spawned must both use ToString of the key.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/core/PoolObjectManager.h"
#include "game/run/Bounds2D.h"
#include "game/run/LevelManager.h"
#include "game/run/PlatformController.h"
#include "tests/game/run/RunFixture.h"
#include "tests/game/run/RunScenes.h"

namespace run_test {

using LevelState = GameScripts::LevelManager::LevelState;

// A stage under a 16:9 camera at x = 0 (half width 8, so "ahead of the view" is x = 13), an item pool and
// a run controller with its hero; the tutorial is completed.
class LevelTest : public RunTest {
protected:
    // The half width of 8 plus 5 more units.
    static constexpr float kAheadX = 13;

    void SetUp() override {
        RunTest::SetUp();
        // The order matters here: heroes and the tutorial step come first, and the controller
        // last, because it builds its hero while being created.
        RegisterHeroes();
        GameScripts::PlayerPrefManager::SetTutorialStep(static_cast<int>(GameScripts::TutorialStep::Completed));
        manager = CreateManager();
        auto* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        camera = go->AddComponent<engine::Camera>();
        pool = MakeItemPool({CustomPool::PoolKey::SoulBox, CustomPool::PoolKey::ItemMagnet,
                             CustomPool::PoolKey::CoinGroup1});
        run = CreateController();
    }

    // One wave of 1 s (7 units), platforms 1 s apart, nothing before it starts.
    static GameScripts::LevelSettings Settings() {
        // Returned by value, so a test may change its copy without touching others.
        GameScripts::LevelSettings s;
        s.delayActiveTime = 0;
        s.startGameSpawnPoint = {-4, -1};
        s.postYSpawnPlatform = -3;
        s.rangePosYSpawnItem = {0, 2};
        s.listWaveSetting.push_back(Wave(7, 5, {}));
        return s;
    }
    static GameScripts::WaveSetting Wave(float length, float speed, std::vector<std::string> platforms,
                                         engine::Vec2 gap = {7, 7}) {
        GameScripts::WaveSetting w;
        w.waveLength = length;
        w.gameSpeed = speed;
        w.distanceBetweenPlatform = gap;
        w.platformNames = std::move(platforms);
        return w;
    }
    static GameScripts::PlatformController* MakePlatform(const std::string& name, float width) {
        auto* go = engine::GameObject::Create(name);
        auto* bounds = go->AddComponent<GameScripts::Bounds2D>(engine::Vec2{width, 1});
        auto* platform = go->AddComponent<GameScripts::PlatformController>();
        // The platform gets its bounds by hand, so its width is known before any frame runs.
        platform->bound = bounds;
        return platform;
    }
    static GameScripts::LevelManager* MakeLevel(GameScripts::LevelSettings s) {
        return engine::GameObject::Create("LevelManager")->AddComponent<GameScripts::LevelManager>(std::move(s));
    }
    // Makes one pool per key with a single preloaded copy of each.
    static CustomPool::PoolObjectManager* MakeItemPool(std::vector<CustomPool::PoolKey> keys) {
        std::vector<CustomPool::ObjectPooling> pools;
        for (CustomPool::PoolKey key : keys) {
            CustomPool::ObjectPooling p;
            p.poolKey = key;
            p.preloadAmount = 1;
            std::string label = CustomPool::ToString(key);
            // The label is captured by value, because the template builds copies long after this
            // loop pass has ended.
            p.m_template = engine::Template("Test/" + label, std::make_shared<const engine::Template::Builder>(
                                                                 [label](engine::Transform* parent) {
                                                                     return engine::GameObject::Create(label, parent);
                                                                 }));
            pools.push_back(std::move(p));
        }
        return engine::GameObject::Create("PoolItem")->AddComponent<CustomPool::PoolObjectManager>(
            CustomPool::PoolName::PoolItem, std::move(pools));
    }
    // Copies of `key` out of the item pool, active.
    std::vector<engine::GameObject*> Spawned(CustomPool::PoolKey key) const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : pool->transform().children())
            if (child->gameObject()->activeSelf() && child->gameObject()->name() == CustomPool::ToString(key))
                out.push_back(child->gameObject());
        return out;
    }
    float CameraX() const { return camera->transform().position().x; }
    // One frame with the camera moved first, as a scrolling run does.
    void ScrollFrame(float speed) {
        // A frame lasts 1/60 s, so speed 6 moves the camera by 0.1. The height is set back to 0
        // each time.
        camera->transform().SetPosition({CameraX() + speed / 60.f, 0});
        Frame();
    }

    // Plain pointers to objects that live in the engine's world. They must not be used after the
    // world has been reset.
    GameScripts::GameManager* manager = nullptr;
    GameScripts::GameController* run = nullptr;
    engine::Camera* camera = nullptr;
    CustomPool::PoolObjectManager* pool = nullptr;
};

}  // namespace run_test
