/*
 * Checks the three kinds of damage sender: a blast that hits what is in its radius when it
 * appears, a trigger that hits what enters it, and the hero's base attack, which also pays mana.
 * Most targets carry fake receivers that add up what they were handed, so a test can see who was
 * reached and how often. Triggers are tested by making the target away from the box and then
 * moving it in, while a blast needs no frame between its appearance and the checks.
 */
#include "HeroFixture.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/EnemyDamageReceiver.h"
#include "game/skills/PlayerBaseAttackMessage.h"
#include "game/player/SendExplosionDamageMessage.h"
#include "game/player/SendTriggerDamageMessage.h"
#include "game/skills/SkillSystem.h"

using namespace GameScripts;
using engine::GameObject;
namespace Layer = game::Layer;
using engine::Vec2;
using hero_test::Hero;
using hero_test::HeroTest;

namespace {

// An enemy's health as the damage senders see it: counts what it was handed.
class FakeEnemyHealth : public EnemyDamageReceiver {
public:
    bool immune = false;
    int hits = 0, damage = 0;
    // The return value tells the sender whether the hit was accepted. An immune enemy returns
    // false and counts nothing, which the mana check in the base attack test relies on.
    bool TakenDamage(int dmg) override {
        if (immune) return false;
        ++hits;
        damage += dmg;
        return true;
    }
};

// Any character that can be hurt, as the damage senders see it.
class FakeCharacter : public BaseCharacterTakeDamage {
public:
    float damage = 0;
    void TakeDamage(float dmg) override { damage += dmg; }
};

// The hero's skill system, counting the hits that pay mana.
class CountingSkills : public SkillSystem {
public:
    int paidHits = 0;
    // Replaces the real handling of a hit, so the test counts calls and needs no mana set up.
    void BaseAttackHit() override { ++paidHits; }
};

class DamageSenderTest : public HeroTest {
protected:
    // A body on `layer` that does not fall, with an enemy health.
    static GameObject* Target(const char* name, Vec2 at, int layer) {
        auto* go = GameObject::Create(name);
        go->layer = layer;
        go->transform().SetPosition(at);
        go->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        go->AddComponent<FakeEnemyHealth>();
        return go;
    }
    static FakeEnemyHealth* HealthOf(GameObject* go) { return go->GetComponent<FakeEnemyHealth>(); }

    // Works for sender types with a public `damage`. The target side, messageName, is left to the
    // caller, who must set it before a body reaches the box.
    template <typename Sender>
    static Sender* Trigger(Vec2 at, int damage) {
        auto* go = GameObject::Create("HitBox");
        go->layer = Layer::PlayerAttack;
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({1, 2});
        box->SetIsTrigger(true);
        auto* sender = go->AddComponent<Sender>();
        sender->damage = damage;
        return sender;
    }

    static SendExplosionDamageMessage* Blast(Vec2 at, DamageMessageType type, engine::LayerMask mask, bool active) {
        // A blast does its damage as it becomes active, so damage, radius, target type and mask
        // must all be in place before the hold ends.
        engine::World::Get().BeginHold();
        auto* go = GameObject::Create("Blast");
        go->transform().SetPosition(at);
        auto* blast = go->AddComponent<SendExplosionDamageMessage>();
        blast->damage = 3;
        blast->radius = 4;
        blast->messageName = type;
        blast->damageEffectLayerMask = mask;
        go->SetActive(active);
        engine::World::Get().EndHold();
        return blast;
    }
};

TEST_F(DamageSenderTest, ABlastHurtsTheFirstTenFoundOnceEachTimeItAppears) {
    std::vector<GameObject*> enemies;
    // Twelve enemies stand in a grid of 4 by 3, for example i = 7 at {1.5, 1}. The farthest is
    // about 1.8 from the blast at {0, 1}, well within its radius of 4, so the limit of ten and not
    // the distance leaves two unhurt.
    for (int i = 0; i < 12; ++i)
        enemies.push_back(Target("Enemy", {static_cast<float>(i % 4) - 1.5f, static_cast<float>(i / 4)}, Layer::Enemy));
    Frame();

    auto totalHits = [&] {
        int n = 0;
        for (auto* e : enemies) n += HealthOf(e)->hits;
        return n;
    };
    auto* blast = Blast({0, 1}, DamageMessageType::EnemyTakenDamage, engine::LayerMask::Of(Layer::Enemy), true);
    for (auto* e : enemies) {
        // With at most one hit per enemy, a total of 10 means ten different enemies.
        EXPECT_LE(HealthOf(e)->hits, 1);
        if (HealthOf(e)->hits) {
            EXPECT_EQ(HealthOf(e)->damage, 3);
        }
    }
    EXPECT_EQ(totalHits(), 10) << "a buffer of ten colliders";

    Frame(10);
    EXPECT_EQ(totalHits(), 10) << "a blast hits when it appears, not while it lasts";

    blast->gameObject()->SetActive(false);
    blast->gameObject()->SetActive(true);
    EXPECT_EQ(totalHits(), 20) << "each appearance is a new blast";
}

TEST_F(DamageSenderTest, ABlastForTheHeroHurtsHimAndSkipsWhatCannotBeHurt) {
    Hero h = StartRun();
    // The enemy is inside the radius and on a layer of the mask, but it carries an enemy's health
    // and the blast is meant for the hero. He loses 3 of 5 once, which leaves 2.
    Target("Enemy", h.position() + Vec2{1, 0.5f}, Layer::Enemy);
    Blast(h.position(), DamageMessageType::PlayerTakenDamage, engine::LayerMask::Of(Layer::Player).value |
                                                                  engine::LayerMask::Of(Layer::Enemy).value,
          true);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 2);
}

TEST_F(DamageSenderTest, TriggerDamageHurtsOnlyTheSideItIsMeantFor) {
    struct Case {
        DamageMessageType type;
        int layer;
        bool hurts;
    };
    const Case cases[] = {
        {DamageMessageType::EnemyTakenDamage, Layer::Enemy, true},
        {DamageMessageType::EnemyTakenDamage, Layer::Player, false},
        {DamageMessageType::PlayerTakenDamage, Layer::Player, true},
        {DamageMessageType::PlayerTakenDamage, Layer::Enemy, false},
        {DamageMessageType::EnemyTakenDamage, Layer::Default, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        auto* sender = Trigger<SendTriggerDamageMessage>({x, 0}, 2);
        sender->messageName = c.type;
        // Both receivers on one body: only the one meant by the sender may be reached.
        GameObject* target = Target("Target", {x, 5}, c.layer);
        auto* character = target->AddComponent<FakeCharacter>();
        Frame();
        // The target spends a frame 5 units above the trigger and is then set onto it, so contact
        // begins after both are fully set up.
        target->transform().SetPosition({x, 0});
        Frame(2);
        const bool forEnemies = c.type == DamageMessageType::EnemyTakenDamage;
        // At most one of the two receivers may get the 2 damage. In the rows that must not hurt,
        // both stay at 0.
        EXPECT_EQ(HealthOf(target)->damage, c.hurts && forEnemies ? 2 : 0) << x;
        EXPECT_FLOAT_EQ(character->damage, c.hurts && !forEnemies ? 2.f : 0.f) << x;
        x += 10;
    }
}

TEST_F(DamageSenderTest, TheHeroRunsIntoTriggerDamage) {
    Hero h = StartRun();
    auto* spikes = Trigger<SendTriggerDamageMessage>(h.position() + Vec2{2, 0.5f}, 2);
    spikes->messageName = DamageMessageType::PlayerTakenDamage;
    // Both boxes fill the same space but differ in damage, so the health left names the sender: 3
    // for the first alone, 4 for the second alone, 2 for both.
    auto* enemyShot = Trigger<SendTriggerDamageMessage>(h.position() + Vec2{2, 0.5f}, 1);
    enemyShot->messageName = DamageMessageType::EnemyTakenDamage;
    Seconds(1);
    EXPECT_FLOAT_EQ(h.health->currentHealth(), 3) << "hurt once, by the sender meant for him";
}

TEST_F(DamageSenderTest, TheBaseAttackHurtsEnemiesOnlyAndAcceptedHitsPayMana) {
    engine::World::Get().BeginHold();
    auto* hero = GameObject::Create("Hero");
    auto* skills = hero->AddComponent<CountingSkills>();
    skills->skillData = std::make_shared<SkillData>();
    auto* hitBox = Trigger<PlayerBaseAttackMessage>({0, 0}, 4);
    // The hit box must hang under the hero before the hold ends, because it finds the skill system
    // by looking up through its parents.
    hitBox->transform().SetParent(&hero->transform());
    engine::World::Get().EndHold();
    EXPECT_EQ(hitBox->skillSystem.get(), skills) << "found on the hero above the hit box";
    GameObject* enemy = Target("Enemy", {0, 5}, Layer::Enemy);
    GameObject* immune = Target("Immune", {0.2f, 5}, Layer::Enemy);
    HealthOf(immune)->immune = true;
    GameObject* other = Target("Other", {-0.2f, 5}, Layer::Player);
    Frame();
    // All three keep their x and drop onto the box together. At 0.2 to either side they lie within
    // its width of 1, so differences in the result come from layer and immunity, not from place.
    for (GameObject* go : {enemy, immune, other}) go->transform().SetPosition({go->transform().position().x, 0});
    Frame(2);
    EXPECT_EQ(HealthOf(enemy)->damage, 4);
    EXPECT_EQ(HealthOf(immune)->hits, 0);
    EXPECT_EQ(HealthOf(other)->hits, 0);
    EXPECT_EQ(skills->paidHits, 1) << "only the accepted hit pays";
}

}  // namespace
