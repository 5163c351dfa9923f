#pragma once
#include "engine/render/Camera.h"
#include "game/core/PhysicsLayers.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace enemy_test {

// Shots on a kinematic body with a small trigger, under a camera rig with the camera at its origin.
class ProjectileTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        cameraRig = engine::GameObject::Create("CameraRig");
        camera =
            engine::GameObject::Create("Camera", &cameraRig->transform())->AddComponent<engine::Camera>();
        camera->gameObject()->tag = "MainCamera";
        camera->SetScreenSize(1600, 900);
        Frame();
    }

    // A shot of component T at `at`, set up by `setUp` before it wakes.
    template <typename T, typename SetUp>
    T* Shot(engine::Vec2 at, SetUp setUp, int layer = game::Layer::Projectile) {
        Build();
        auto* go = Object("Shot", at, layer);
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        Trigger(go, {0.3f, 0.3f}, {});
        auto* shot = go->AddComponent<T>();
        setUp(*shot);
        Done();
        return shot;
    }
    static engine::Vec2 Velocity(const engine::Component* shot) {
        return shot->GetComponent<engine::Rigidbody2D>()->velocity();
    }
    static float Degrees(engine::Vec2 a, engine::Vec2 b) {
        float dot = std::clamp(engine::Vec2::Dot(a.Normalized(), b.Normalized()), -1.f, 1.f);
        return std::acos(dot) * engine::Mathf::Rad2Deg;
    }

    engine::GameObject* cameraRig = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace enemy_test
