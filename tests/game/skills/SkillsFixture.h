/*
 * Assembles a hero from the player components and gives skill tests the enemies, camera and skill
 * data to try him on. A test passes data and a kit to MakeHero, advances time with the inherited
 * Frame, Seconds or RunUntil, then reads the returned pointers, the enemies' tallies and the
 * recorded quest reports. Skill libraries and button lists are static and outlive a fixture, so
 * they are cleared on both sides of a test. Attack timing comes from the rig's events: at 1/60 s a
 * frame, an event at 0.1 s falls about six frames into its animation.
 */
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/EnemyDamageReceiver.h"
#include "game/skills/PlayerBaseAttackMessage.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/skills/SkillEffects.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kenshin/KenshinKit.h"
#include "game/skills/raven/RavenKit.h"
#include "game/skills/thor/ThorKit.h"
#include "tests/game/support/HeroWorldTest.h"

namespace skills_test {

// A rig with the hero's motion, two attacks whose attack event comes at 0.1 s, and a throw whose release
// event comes at 0.1 s.
inline const char* kRig = R"({
  "name": "skills-test",
  "defaultMix": 0,
  "bones": [ { "name": "root" }, { "name": "body", "parent": "root", "y": 0.6, "length": 0.5 } ],
  "slots": [ { "name": "torso", "bone": "body", "attachment": "box",
               "attachments": { "box": { "type": "rectangle", "width": 0.5, "height": 1 } } } ],
  "events": { "eventAttack": {}, "eventEndAttack": {}, "eventAttackSkill2": {} },
  "animations": {
    "Run": { "duration": 0.6 }, "Jump": { "duration": 0.4 }, "DoubleJump": { "duration": 0.3 },
    "Fall": { "duration": 0.5 }, "death": { "duration": 1.0 }, "reborn": { "duration": 0.5 },
    "attack1": { "duration": 0.3, "events": [ { "time": 0.1, "name": "eventAttack" },
                                              { "time": 0.25, "name": "eventEndAttack" } ] },
    "attack2": { "duration": 0.3, "events": [ { "time": 0.1, "name": "eventAttack" } ] },
    "throw": { "duration": 0.3, "events": [ { "time": 0.1, "name": "eventAttackSkill2" } ] }
  }
})";

using game_test::QuestReport;

// The hero's parts the skill system works with.
struct Hero : game_test::HeroParts {
    // The world owns what these point to, so they hold only until TearDown resets it. The hit box
    // is a child of `object` and moves with him.
    engine::GameObject* hitBox = nullptr;
    GameScripts::SkillSystem* skills = nullptr;
};

// A clean world, bus, store and input for every test, as for any hero, and no skills or buttons left over.
class SkillsTest : public game_test::HeroWorldTest {
protected:
    using Kit = std::function<GameScripts::SkillSystem*(engine::GameObject*)>;

    SkillsTest() : HeroWorldTest(kRig, "skills-test.json", GameScripts::PlayerName::Kenshin) {}

    void SetUp() override {
        HeroWorldTest::SetUp();
        ForgetSkills();
        // Equal to kFrame, so at the timeScale of 1 set by the base, a frame brings one physics
        // step's worth of time.
        engine::Time::fixedDeltaTime = 1.f / 60.f;
        // Has to follow ForgetSkills, which turns listening off.
        GameScripts::InputController::isListenerInput = true;
    }
    void TearDown() override {
        // The world is reset first, so no hero or skill system is left in it when the libraries
        // are cleared.
        HeroWorldTest::TearDown();
        ForgetSkills();
    }

    // Runs before a test as well as after it, since tests of another fixture in the same process
    // may have filled these statics.
    static void ForgetSkills() {
        engine::PlayerPrefs::Close();
        GameScripts::HeroSkillLibrary::Clear();
        GameScripts::SkillEffects::Clear();
        GameScripts::KenshinKit::Clear();
        GameScripts::RavenKit::Clear();
        GameScripts::ThorKit::Clear();
        GameScripts::InputController::bt0.clear();
        GameScripts::InputController::bt1.clear();
        GameScripts::InputController::bt2.clear();
        GameScripts::InputController::isListenerInput = false;
    }

    // ---- data ----

    // Kenshin's action names (so the stored levels have their real keys), a base attack of cooldown 0.5
    // paying 5 mana per hit, and two skills of cost 100 lasting 10 s.
    static std::shared_ptr<GameScripts::SkillData> Data() {
        using namespace GameScripts;
        // A new object per call, so a test may change its levels or costs without touching another
        // test. No cooldown or cost is assigned below: those keep SkillData's defaults.
        auto d = std::make_shared<SkillData>();
        d->baseAttack.skillName = SkillName::Char3BaseAttack;
        d->baseAttack.upgradeInfo = {{0, 5}, {100, 7}, {200, 9}};
        d->skill1.skillName = SkillName::NINJUTSU;
        d->skill1.upgradeInfo = {{0, 10, 0}, {300, 12, 0}};
        d->skill2.skillName = SkillName::SHURIKEN;
        d->skill2.upgradeInfo = {{0, 10, 0}, {300, 12, 0}};
        return d;
    }

    // ---- the hero ----

    // A hero floating in the air (no gravity) unless `onGround`, with the skill system `kit` puts on him;
    // started by one frame.
    Hero MakeHero(const std::shared_ptr<GameScripts::SkillData>& data, const Kit& kit, bool onGround = false) {
        using namespace engine;
        namespace Layer = game::Layer;
        // The hold lasts until the components are added and their fields point at one another; the
        // first frame comes only after EndHold.
        World::Get().BeginHold();
        Hero h;
        auto* go = GameObject::Create("Hero");
        go->layer = Layer::Player;
        h.object = go;
        h.body = go->AddComponent<Rigidbody2D>();
        h.body->SetFixedRotation(true);
        h.body->SetGravityScale(onGround ? 1.f : 0.f);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.6f, 1.2f});
        // Half the height of 1.2, so the box spans y 0 to 1.2 and the hero's origin is at his
        // feet: at y 0 he stands on a Ground with its default top.
        box->SetOffset({0, 0.6f});
        h.skeleton = go->AddComponent<anim::SkeletonAnimation>();
        h.skeleton->SetSkeletonData(rig);
        h.controller = go->AddComponent<GameScripts::PlayerController>();
        h.controller->m_Body = h.body;
        h.controller->skeletonAnimation = h.skeleton;
        // Ground() uses this layer by default; a floor made on another layer is outside the mask.
        h.controller->groundLayerMask = LayerMask::Of(Layer::Ground);
        h.controller->jumpVelocity = 6;
        h.controller->doubleJumpVelocity = 5;
        // These names must exist in kRig. Both attacks send eventAttack, but only attack1 also
        // sends eventEndAttack, at 0.25 s.
        h.controller->baseAttackAnimationName = {"attack1", "attack2"};
        h.controller->deathAnimationName = {"death"};
        h.status = go->AddComponent<GameScripts::PlayerStatusEffect>();
        h.health = go->AddComponent<GameScripts::PlayerHealth>();
        h.health->playerController = h.controller;
        h.health->playerStatus = h.status;
        h.collector = go->AddComponent<GameScripts::PlayerItemCollect>();
        h.collector->playerStatusEffect = h.status;
        h.collector->playerHealth = h.health;
        h.hitBox = GameObject::Create("BaseAttack", &go->transform());
        h.hitBox->layer = Layer::PlayerAttack;
        // With the size below, the area covers x 0.2 to 1.6 and y 0.15 to 1.65 from the hero's
        // origin, so it reaches in front of him on the positive x side.
        h.hitBox->transform().SetLocalPosition({0.9f, 0.9f});
        auto* area = h.hitBox->AddComponent<BoxCollider2D>();
        area->SetSize({1.4f, 1.5f});
        area->SetIsTrigger(true);
        h.hitBox->AddComponent<GameScripts::PlayerBaseAttackMessage>();
        // Starts switched off, so an enemy already standing in the area is not hit before an
        // attack begins.
        h.hitBox->SetActive(false);
        // The kit must return the system it added, as the pointer is used at once. Its fields are
        // filled in afterwards, so a kit cannot read them while it runs.
        h.skills = kit(go);
        h.skills->skillData = data;
        h.skills->playerController = h.controller;
        h.skills->baseAttackCollider = h.hitBox;
        h.skills->playerHealth = h.health;
        h.skills->playerStatus = h.status;
        World::Get().EndHold();
        // With `onGround`, gravity already acts in this frame, so the test lays the ground before
        // calling MakeHero.
        Frame();
        return h;
    }

    // Makes a kit that just adds a `T`, which must derive from SkillSystem, as in
    // KitOf<CountingSkills>().
    template <typename T>
    static Kit KitOf() {
        return [](engine::GameObject* go) { return go->AddComponent<T>(); };
    }

    static engine::Camera* MakeCamera(engine::Vec2 at) {
        auto* go = engine::GameObject::Create("Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(at);
        return go->AddComponent<engine::Camera>();
    }

    // An enemy's health standing in a box centred at `at`; it takes hits while `accepts`.
    class Enemy : public GameScripts::EnemyDamageReceiver {
    public:
        bool accepts = true;
        int hits = 0, damage = 0;
        // A refused hit returns false and leaves both tallies alone; two accepted hits of 5 give
        // `hits` 2 and `damage` 10.
        bool TakenDamage(int dmg) override {
            if (!accepts) return false;
            ++hits;
            damage += dmg;
            return true;
        }
    };
    // For a hero at the origin, a default enemy at {2, 1} spans x 1.5 to 2.5 and overlaps the hit
    // box by 0.1; at {3, 1} it is out of reach.
    static Enemy* MakeEnemy(engine::Vec2 at, engine::Vec2 size = {1, 2}) {
        auto* go = engine::GameObject::Create("Enemy");
        go->layer = game::Layer::Enemy;
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go->AddComponent<Enemy>();
    }

    // Goes through the ordinary damage path, and relies on the completed tutorial the base SetUp
    // sets.
    static void Kill(const Hero& h) { h.health->TakeDamage(10000); }

    // ---- what happened ----

    int SkillUseReports() const {
        // Adds up the reported values rather than counting reports: values of 1 and 2 give 3.
        // `quests` starts empty, as each test has its own fixture object.
        int n = 0;
        for (const QuestReport& r : quests)
            if (r.property == GameScripts::TrackingPropertyName::UsingSkillCount) n += r.value;
        return n;
    }
};

// The shared skill system with both skills available and its attacks counted.
class CountingSkills : public GameScripts::SkillSystem {
public:
    int skill1Attacks = 0, skill2Attacks = 0, plainHits = 0;
    // Accepts 0, 1 and 2 whatever the data says, so a test need not unlock anything first.
    bool HasSkill(int index) const override { return index >= 0 && index <= 2; }
    // The two skill attacks only count and never call the base, while BaseAttack counts and then
    // still does the shared work.
    void AttackSkill1() override { ++skill1Attacks; }
    void AttackSkill2() override { ++skill2Attacks; }
    void BaseAttack() override {
        ++plainHits;
        SkillSystem::BaseAttack();
    }
};

}  // namespace skills_test
