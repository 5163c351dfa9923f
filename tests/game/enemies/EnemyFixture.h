#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PoolObjectManager.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyMeleTypeTriggerAttack.h"
#include "game/enemies/EnemyRangeTypeTriggerAttack.h"
#include "game/enemies/Trap.h"
#include "game/player/BaseCharacterTakeDamage.h"
#include "game/skills/PlayerBaseAttackMessage.h"
#include "game/player/SendTriggerDamageMessage.h"
#include "tests/game/player/HeroFixture.h"

namespace enemy_test {

// A rig whose timings the tests can count on: the attack lasts 0.5 s, hits at 0.2 s and stops hitting at 0.3
// s.
inline const char* kEnemyRig = R"({
  "name": "enemy-test",
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 0.5, "length": 0.5 } ],
  "slots": [ { "name": "torso", "bone": "body", "attachment": "box",
               "attachments": { "box": { "type": "rectangle", "width": 0.5, "height": 1 } } } ],
  "events": { "eventAttack": {}, "eventEndAttack": {} },
  "animations": {
    "idle":   { "duration": 1.0 },
    "attack": { "duration": 0.5, "events": [ { "time": 0.2, "name": "eventAttack" },
                                             { "time": 0.3, "name": "eventEndAttack" } ] },
    "death":  { "duration": 0.4 }
  }
})";

inline constexpr float kAttackTime = 0.5f;
inline constexpr float kHitTime = 0.2f;

// A stand-in for the hero where he should not move: a kinematic body on the hero's layer that records the
// damage it is handed.
class DamageRecorder : public GameScripts::BaseCharacterTakeDamage {
public:
    void TakeDamage(float dmg) override { hits.push_back(dmg); }
    std::vector<float> hits;
};

using State = GameScripts::EnemyTypeTriggerAttack::TriggerAttackEnemyState;

// A run with the real hero (hero_test::HeroTest) plus hand-built enemies, traps and hero stand-ins.
class EnemyTest : public hero_test::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        enemyRig = engine::anim::SkeletonLoader::Parse(kEnemyRig, "enemy-test.json").data;
        ASSERT_TRUE(enemyRig);
    }

    // Objects made between Build() and Done() wake together, as a template's copy does.
    static void Build() { engine::World::Get().BeginHold(); }
    static void Done() { engine::World::Get().EndHold(); }

    static engine::GameObject* Object(const char* name, engine::Vec2 at, int layer,
                                      engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        go->layer = layer;
        if (parent)
            go->transform().SetLocalPosition(at);
        else
            go->transform().SetPosition(at);
        return go;
    }
    static engine::BoxCollider2D* Trigger(engine::GameObject* go, engine::Vec2 size, engine::Vec2 offset) {
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetOffset(offset);
        box->SetIsTrigger(true);
        return box;
    }

    DamageRecorder* Dummy(engine::Vec2 at) {
        Build();
        auto* go = Object("HeroDummy", at, game::Layer::Player);
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.6f, 1.2f});
        box->SetOffset({0, 0.6f});
        auto* recorder = go->AddComponent<DamageRecorder>();
        Done();
        return recorder;
    }

    // The parts every enemy has: a body trigger on the enemy layer, its health and its rig.
    engine::GameObject* EnemyBody(const char* name, engine::Vec2 at, int health, engine::Transform* parent) {
        auto* go = Object(name, at, game::Layer::Enemy, parent);
        Trigger(go, {0.6f, 1.2f}, {0, 0.6f});
        go->AddComponent<GameScripts::EnemyHealth>()->health = health;
        auto* anim = go->AddComponent<engine::anim::SkeletonAnimation>();
        anim->SetSkeletonData(enemyRig);
        anim->AnimationState()->SetAnimation(0, "idle", true);
        return go;
    }

    // Faces the hero (negative x) with a reach box 2 wide in front of it; its hit box covers the same ground.
    GameScripts::EnemyMeleTypeTriggerAttack* Melee(engine::Vec2 at, int health = 1, int damage = 2,
                                                   engine::Transform* parent = nullptr) {
        Build();
        auto* go = EnemyBody("Melee", at, health, parent);
        auto* melee = go->AddComponent<GameScripts::EnemyMeleTypeTriggerAttack>();
        melee->detectSize = {2, 1.5f};
        melee->detectOffset = {-1.2f, 0.75f};
        auto* box = Object("HitBox", {}, game::Layer::Projectile, &go->transform());
        Trigger(box, {2, 1.5f}, {-1.2f, 0.75f});
        auto* sender = box->AddComponent<GameScripts::SendTriggerDamageMessage>();
        sender->messageName = GameScripts::DamageMessageType::PlayerTakenDamage;
        sender->damage = damage;
        box->SetActive(false);
        melee->gojMeleAttackCollider = box;
        Done();
        return melee;
    }

    // Shoots `shotKey` from the PoolEnemy pool (see ShotPool) out of a point 1 unit up and 0.5 ahead.
    GameScripts::EnemyRangeTypeTriggerAttack* Ranged(engine::Vec2 at, float range = 10) {
        Build();
        auto* go = EnemyBody("Ranged", at, 1, nullptr);
        auto* ranged = go->AddComponent<GameScripts::EnemyRangeTypeTriggerAttack>();
        ranged->detectRange = range;
        ranged->spawnDameObjectPoint =
            Object("ShotPoint", {-0.5f, 1}, game::Layer::Default, &go->transform());
        ranged->poolName = CustomPool::PoolName::PoolEnemy;
        ranged->poolKeySpawnDamageObject = CustomPool::PoolKey::AntbowArrow;
        Done();
        return ranged;
    }

    // A trap 1 wide and 1 high standing at `at`, with a visible part.
    GameScripts::Trap* MakeTrap(engine::Vec2 at, bool despawnOnTrigger, int damage = 1, int health = 1,
                                engine::Transform* parent = nullptr) {
        Build();
        auto* go = Object("Trap", at, game::Layer::Enemy, parent);
        Trigger(go, {1, 1}, {0, 0.5f});
        go->AddComponent<GameScripts::EnemyHealth>()->health = health;
        auto* trap = go->AddComponent<GameScripts::Trap>();
        trap->m_Sprite = Object("Sprite", {}, game::Layer::Enemy, &go->transform());
        trap->despawnOnTrigger = despawnOnTrigger;
        trap->damage = damage;
        Done();
        return trap;
    }

    // The PoolEnemy manager holding shots of `shot`.
    CustomPool::PoolObjectManager* ShotPool(engine::Template shot, int preload = 2) {
        auto pool = Pooling(CustomPool::PoolKey::AntbowArrow, std::move(shot));
        pool.preloadAmount = preload;
        Build();
        auto* manager = engine::GameObject::Create("PoolEnemy")
                            ->AddComponent<CustomPool::PoolObjectManager>(CustomPool::PoolName::PoolEnemy,
                                                                          std::vector{std::move(pool)});
        Done();
        return manager;
    }

    // A base-attack hit box on the hero, off until Swing().
    engine::GameObject* GiveBaseAttack(const hero_test::Hero& h, int damage) {
        Build();
        auto* box = Object("BaseAttack", {0.9f, 0.9f}, game::Layer::PlayerAttack, &h.object->transform());
        Trigger(box, {1.4f, 1.5f}, {});
        box->AddComponent<GameScripts::PlayerBaseAttackMessage>()->damage = damage;
        box->SetActive(false);
        Done();
        return box;
    }

    static GameScripts::EnemyHealth* HealthOf(const engine::Component* enemy) {
        return enemy->GetComponent<GameScripts::EnemyHealth>();
    }
    static std::string Playing(const engine::Component* enemy) {
        auto* anim = enemy->GetComponent<engine::anim::SkeletonAnimation>();
        auto* entry = anim->AnimationState()->GetCurrent(0);
        return entry ? entry->AnimationName() : std::string();
    }

    std::shared_ptr<const engine::anim::SkeletonData> enemyRig;
};

}  // namespace enemy_test
