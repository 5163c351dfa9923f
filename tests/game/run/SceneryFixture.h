/*
 * Supplies scenery tests with an emptied world, a seeded random generator, hand-driven frames and
 * object pools. Pools are filled from templates that build bare objects named after their key, and
 * that name is how active copies are found again. Building holds back waking while a test wires up
 * fields, so components start with their final values.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolObjectManager.h"

namespace scenery_test {

// Objects built while one lives wake together when it goes, as authored scene content does.
struct Building {
    // The hold lasts for the enclosing scope, so fields assigned after AddComponent are in place
    // before the component wakes.
    Building() { engine::World::Get().BeginHold(); }
    ~Building() { engine::World::Get().EndHold(); }
    // A copy would end the hold a second time for a single begin.
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
};

// A clean world with a 16:9 main camera, frames of a fixed length, and pools of plain objects.
class SceneryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        // A fixed seed makes draws from engine::Random repeat from run to run, so tests of chance
        // do not fail now and then.
        engine::Random::InitState(1234);
    }
    void TearDown() override { Clean(); }
    static void Clean() {
        engine::Tween::Reset();
        engine::World::Get().Reset();
        CustomMessage::MessageManager::Cleanup();
        engine::Resources::Clear();
        engine::Time::timeScale = 1;
    }

    static engine::Camera* MakeCamera(engine::Vec2 at = {}, int width = 1600, int height = 900) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(at);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetScreenSize(width, height);
        return cam;
    }
    static void MoveCamera(engine::Camera* cam, float x) {
        // Keeps the height and changes x alone.
        cam->transform().SetPosition({x, cam->transform().position().y});
    }

    static void Frame(int frames = 1, float dt = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) engine::World::Get().Frame(dt);
    }

    // A pool manager whose keys all copy an empty object named after the key.
    static CustomPool::PoolObjectManager* MakePools(CustomPool::PoolName name, std::vector<CustomPool::PoolKey> keys,
                                                   int preload = 2) {
        std::vector<CustomPool::ObjectPooling> pools;
        for (CustomPool::PoolKey key : keys) {
            CustomPool::ObjectPooling p;
            p.poolKey = key;
            p.preloadAmount = preload;
            std::string label = CustomPool::ToString(key);
            // Copied into the builder below by value, since the pool calls it after this loop has
            // moved on.
            p.m_template = engine::Template(
                "Test/" + label, std::make_shared<const engine::Template::Builder>([label](engine::Transform* parent) {
                    return engine::GameObject::Create(label, parent);
                }));
            // Pools are kept in the order of `keys`, one for each entry, all with the same preload
            // amount.
            pools.push_back(std::move(p));
        }
        return engine::GameObject::Create(CustomPool::ToString(name))
            ->AddComponent<CustomPool::PoolObjectManager>(name, std::move(pools));
    }

    // Copies of `key` out of the manager's pool and active.
    static std::vector<engine::GameObject*> ActiveCopies(CustomPool::PoolObjectManager* manager,
                                                         CustomPool::PoolKey key) {
        // Looks only at direct children of the manager, so a copy moved under another parent is
        // not counted. The name test works because MakePools names its objects with the same
        // ToString(key). The result is a separate list, so callers may return copies while walking
        // it.
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : manager->transform().children())
            if (child->gameObject()->activeSelf() && child->gameObject()->name() == CustomPool::ToString(key))
                out.push_back(child->gameObject());
        return out;
    }
};

}  // namespace scenery_test
