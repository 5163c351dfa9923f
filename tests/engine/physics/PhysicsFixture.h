/*
 * Gives the physics tests a clean world, fixed stepping, short builders for objects and a log of
 * contact callbacks. A test usually calls Box first, then Body and Log on the returned collider,
 * then Step, and finally reads the log or the transform. Physics settings are static and outlive a
 * test, so they are restored both before and after it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"

// Layer numbers for these tests; the engine gives layers no names.
namespace Layer {
inline constexpr int Default = engine::PhysicsLayers::Default;
inline constexpr int Ally = 2;
inline constexpr int Ground = 3;
inline constexpr int Platform = 4;
inline constexpr int Item = 5;
inline constexpr int PlayerAttack = 8;
inline constexpr int Enemy = 9;
inline constexpr int Player = 10;
inline constexpr int Magnet = 15;
// One past the highest layer, so it also serves as an out-of-range number.
inline constexpr int Count = engine::PhysicsLayers::Count;
}  // namespace Layer

// Writes every contact callback its object gets as "<kind> <other object>", e.g. "trigger-enter coin".
class ContactLog : public engine::Component {
public:
    std::vector<std::string> lines;
    // Copy of the latest enter; an exit leaves it unchanged, so it can still be read after the
    // objects part.
    engine::Collision2D lastCollision;

    void OnTriggerEnter2D(engine::Collider2D& other) override { Note("trigger-enter", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Note("trigger-exit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        lastCollision = c;
        Note("collision-enter", *c.collider);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("collision-exit", *c.collider); }
    // Hands over the lines and leaves the log empty, so the next check sees only what came since.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    void Note(const char* kind, engine::Collider2D& other) {
        // Stores names, not pointers, so lines stay comparable after the other object is gone;
        // objects need distinct names to be told apart.
        lines.push_back(std::string(kind) + " " + other.gameObject()->name());
    }
};

using Lines = std::vector<std::string>;

// A clean world with default physics settings and one fixed step per Frame().
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override {
        // The world is reset first, so the test's objects do not live on under the restored
        // settings.
        engine::World::Get().Reset();
        Restore();
    }

    static void Restore() {
        engine::Time::fixedDeltaTime = 0.02f;
        engine::Physics2D::SetGravity({0, -9.81f});
        engine::Physics2D::ResetLayerCollisions();
        engine::Physics2D::queriesHitTriggers = true;
        engine::Physics2D::queriesStartInColliders = true;
        engine::Physics2D::autoSyncTransforms = true;
    }

    static void Step(int steps = 1) {
        // Each frame gets exactly one fixed interval and so runs one physics step: Step(50) is 50
        // * 0.02 = 1 s.
        for (int i = 0; i < steps; ++i) engine::World::Get().Frame(engine::Time::fixedDeltaTime);
    }

    // An object at `position` on `layer` with a box collider of `size`.
    static engine::BoxCollider2D* Box(const std::string& name, engine::Vec2 position,
                                      engine::Vec2 size = {1, 1}, int layer = 0, bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Layer and position are set before the collider is added, so it starts out with both;
        // size and trigger flag follow as changes to an existing collider.
        go->layer = layer;
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    static engine::Rigidbody2D* Body(engine::Collider2D* collider, engine::RigidbodyType2D type) {
        auto* rb = collider->gameObject()->AddComponent<engine::Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }

    static ContactLog* Log(engine::Collider2D* collider) {
        return collider->gameObject()->AddComponent<ContactLog>();
    }
};
