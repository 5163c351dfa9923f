/*
 * Reads Kenshin's looks from the content file and assembles his skill objects from them. Build
 * puts the skill system on the hero and hands it two templates; the clone and the shurikens come
 * into being when those are instantiated. The clone's template carries the shuriken's, so hero and
 * clone throw the same kind of star. Each builder asks looksTable for the looks when it runs, so a
 * template made before Clear still picks up the newly read values.
 */
#include "game/skills/kenshin/KenshinKit.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ContentTable.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/player/PlayerController.h"
#include "game/player/SendTriggerDamageMessage.h"
#include "game/skills/BurstLook.h"
#include "game/skills/KitParts.h"
#include "game/skills/SkillEffects.h"
#include "game/skills/kenshin/ShadowRig.h"

namespace GameScripts {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// The values here are the defaults: a key missing from the content file leaves its field as it
// stands. The exception is cloneAppear, which is whatever BurstLook::Read makes of its node.
struct Looks {
    std::string heroThrow = "throw", heroThrowEvent = "eventAttackSkill2";
    Vec2 heroThrowPoint{0.55f, 1.1f};
    std::string cloneRig = "rigs/kenshin.json";
    Color shadowDark{0.08f, 0.04f, 0.13f, 1}, shadowLight{0.54f, 0.36f, 0.78f, 1};
    float cloneAlpha = 0.85f;
    std::string cloneThrow = "throw";
    Vec2 cloneHitBoxSize{1.4f, 1.5f}, cloneHitBoxOffset{0.9f, 0.9f}, cloneThrowPoint{0.55f, 1.1f};
    BurstLook cloneAppear;
    float moveSpeed = 13, spinSpeed = -1080, starRadius = 0.22f, hitRadius = 0.26f;
    Color blade{0.78f, 0.82f, 0.85f, 1}, core{0.84f, 0.15f, 0.24f, 1};
    KitParts::Trail trail{0.12f, 0.14f, {0.91f, 0.93f, 0.95f, 0.63f}, "projectiles"};
};

void ReadClone(const engine::ContentFile::Node& n, Looks& l) {
    l.cloneRig = n.String("rig", l.cloneRig);
    // The pair is read by position, dark end first and light end second, and each falls back to
    // its own default.
    if (n.Has("shadow")) {
        l.shadowDark = n["shadow"][0].Colour(l.shadowDark);
        l.shadowLight = n["shadow"][1].Colour(l.shadowLight);
    }
    l.cloneAlpha = n.Float("alpha", l.cloneAlpha);
    l.cloneThrow = n.String("animationAttackSkill2", l.cloneThrow);
    if (n.Has("hitBox")) {
        l.cloneHitBoxSize = n["hitBox"]["size"].Vector2(l.cloneHitBoxSize);
        l.cloneHitBoxOffset = n["hitBox"]["offset"].Vector2(l.cloneHitBoxOffset);
    }
    if (n.Has("spawnSkill2Point")) l.cloneThrowPoint = n["spawnSkill2Point"].Vector2(l.cloneThrowPoint);
    l.cloneAppear = BurstLook::Read(n["appear"]);
}

void ReadShuriken(const engine::ContentFile::Node& n, Looks& l) {
    l.moveSpeed = n.Float("moveSpeed", l.moveSpeed);
    l.spinSpeed = n.Float("spinSpeed", l.spinSpeed);
    l.starRadius = n.Float("radius", l.starRadius);
    // Separate from the drawn radius, so the reach of a hit can be tuned without changing the
    // look. By default it is 0.26 against 0.22, a little beyond the tips of the star.
    l.hitRadius = n.Float("hitRadius", l.hitRadius);
    if (n.Has("blade")) l.blade = n["blade"].Colour(l.blade);
    if (n.Has("core")) l.core = n["core"].Colour(l.core);
    // The current trail is passed in as the fallback for what the node does not give.
    l.trail = KitParts::ReadTrail(n["trail"], l.trail);
}

void ReadLooks(engine::ContentFile& file, Looks& l) {
    const auto root = file.Root();
    const auto hero = root["hero"];
    l.heroThrow = hero.String("animationAttackSkill2", l.heroThrow);
    l.heroThrowEvent = hero.String("eventAttackSkill2", l.heroThrowEvent);
    if (hero.Has("spawnSkill2Point")) l.heroThrowPoint = hero["spawnSkill2Point"].Vector2(l.heroThrowPoint);
    ReadClone(root["clone"], l);
    ReadShuriken(root["shuriken"], l);
}

// Shared by the hero's kit and both builders, so the three work from one reading of the file.
engine::ContentTable<Looks> looksTable{KenshinKit::kPath, &ReadLooks};

// ---- the shadow twin ----

void CopyBody(const PlayerController& hero, GameObject* go) {
    // The clone gets a body of its own with the hero's gravity and box, so that the jump
    // velocities copied later carry it as high as him. Rotation is fixed to keep it upright.
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetFixedRotation(true);
    if (hero.m_Body) body->SetGravityScale(hero.m_Body->gravityScale());
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    // Without a box on the hero the clone keeps the collider's default size and offset.
    if (const auto* heroBox = hero.GetComponent<engine::BoxCollider2D>()) {
        box->SetSize(heroBox->size());
        box->SetOffset(heroBox->offset());
    }
}

// The hero's rig in the violet-black of a shadow; if the shadow cannot be made, the hero's own rig darkened.
void AddShadowRig(const PlayerController& hero, DominoSkill1& clone, const Looks& l) {
    GameObject* go = clone.gameObject();
    auto* anim = go->AddComponent<engine::anim::SkeletonAnimation>();
    // A recoloured rig already has its shadow colours, so the tint is white and adds nothing but
    // the transparency. The hero's own rig still has his colours, so there the light shadow colour
    // does the darkening. If neither rig is at hand the animation is left without skeleton data,
    // and the rest of the clone is still built.
    if (auto shadow = ShadowRig::Load(l.cloneRig, l.shadowDark, l.shadowLight)) {
        anim->SetSkeletonData(shadow);
        anim->SetColor(Color::White().WithAlpha(l.cloneAlpha));
    } else if (const auto* heroRig = hero.skeletonAnimation ? hero.skeletonAnimation->skeleton() : nullptr) {
        anim->SetSkeletonData(heroRig->SharedData());
        anim->SetColor(l.shadowLight.WithAlpha(l.cloneAlpha));
    }
    auto* renderer = go->AddComponent<engine::anim::SkeletonRenderer>();
    game::SortingLayers::Set(*renderer, "hero");
    renderer->sortingOrder = -1;  // behind the hero
    // The hero's bounds are reused because the clone draws the same figure; a clone rig of another
    // size would need bounds of its own.
    if (const auto* heroRenderer = hero.GetComponent<engine::anim::SkeletonRenderer>())
        renderer->localBounds = heroRenderer->localBounds;
    clone.skeletonAnimation = anim;
}

void CopyMotion(const PlayerController& hero, DominoSkill1& clone) {
    // Finds the body that CopyBody added, so CopyBody has to run first.
    clone.m_Body = clone.GetComponent<engine::Rigidbody2D>();
    // Ground mask, jump velocities and animation names are copied once, when the clone is built. A
    // later change on the hero does not reach it. The names also have to exist in the clone's rig,
    // which is a file of its own choosing in the content.
    clone.groundLayerMask = hero.groundLayerMask;
    clone.jumpVelocity = hero.jumpVelocity;
    clone.doubleJumpVelocity = hero.doubleJumpVelocity;
    clone.runAnimationName = hero.runAnimationName;
    clone.jumpAnimationName = hero.jumpAnimationName;
    clone.doubleJumpAnimationName = hero.doubleJumpAnimationName;
    clone.fallAnimationName = hero.fallAnimationName;
    clone.baseAttackAnimationName = hero.baseAttackAnimationName;
}

void AddCloneHitBox(DominoSkill1& clone, const Looks& l) {
    // The box is a child object because it needs the attack layer, while the clone's body stays on
    // the ally layer.
    GameObject* box =
        KitParts::Child(clone.gameObject(), "CloneAttack", l.cloneHitBoxOffset, game::Layer::PlayerAttack);
    auto* area = box->AddComponent<engine::BoxCollider2D>();
    area->SetSize(l.cloneHitBoxSize);
    area->SetIsTrigger(true);
    // A plain damage sender: the twin's hits pay no mana.
    box->AddComponent<SendTriggerDamageMessage>()->messageName = DamageMessageType::EnemyTakenDamage;
    SkillEffects::AddHitSparks(box);
    // Starts inactive, so the clone hurts nobody by merely touching them; baseAttackCollider is
    // the handle through which it is switched on for a strike.
    box->SetActive(false);
    clone.baseAttackCollider = box;
}

// Works in two halves. The parts that need just the looks are always made; body, rig and motion
// are copied from the hero and are skipped if his handle is empty by the time the template is
// instantiated. Within that half the order matters, since CopyMotion looks up the body made by
// CopyBody.
GameObject* BuildClone(const engine::Handle<PlayerController>& heroHandle, const engine::Template& shuriken,
                       engine::Transform* parent) {
    const Looks& l = looksTable.Get();
    GameObject* go = GameObject::Create("KenshinClone", parent);
    go->layer = game::Layer::Ally;  // runs beside the hero and picks items up for him, nothing else
    auto* clone = go->AddComponent<DominoSkill1>();
    clone->itemCollect = go->AddComponent<HelpPlayerItemCollect>();
    clone->animationAttackSkill2 = l.cloneThrow;
    // The clone receives the template, not the hero's stars, so its throws do not take shurikens
    // out of his fan.
    clone->skill2Template = shuriken;
    clone->spawnSkill2Point = KitParts::Child(go, "ThrowPoint", l.cloneThrowPoint, game::Layer::Default);
    clone->efxAppear = l.cloneAppear.AddTo(KitParts::Child(go, "AppearEfx", {0, 0.85f}, game::Layer::Effect));
    AddCloneHitBox(*clone, l);
    if (const PlayerController* hero = heroHandle.get()) {
        CopyBody(*hero, go);
        AddShadowRig(*hero, *clone, l);
        CopyMotion(*hero, *clone);
    }
    return go;
}

// ---- the shuriken ----

std::vector<Vec2> FourPointStar(float outer, float inner) {
    // Eight corners, 45 degrees apart, alternate between the two radii. The even ones lie at 0,
    // 90, 180 and 270 degrees and form the points; the odd ones form the notches between them.
    // With an outer radius of 0.22 and an inner of 0.066, corner 0 is (0.22, 0) and corner 1 is
    // about (0.047, 0.047).
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        const float a = engine::Mathf::PI / 4 * static_cast<float>(i);
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

GameObject* BuildShuriken(engine::Transform* parent) {
    const Looks& l = looksTable.Get();
    GameObject* go = GameObject::Create("Shuriken", parent);
    go->layer = game::Layer::PlayerProjectile;
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Kinematic and without gravity, the star keeps exactly the velocity DominoSkill2 sets. Its
    // collider is a trigger, so it passes through enemies instead of being stopped by them.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);
    auto* area = go->AddComponent<engine::CircleCollider2D>();
    area->SetRadius(l.hitRadius);
    area->SetIsTrigger(true);
    auto* damage = go->AddComponent<SendTriggerDamageMessage>();
    damage->messageName = DamageMessageType::EnemyTakenDamage;
    SkillEffects::AddHitSparks(go);

    engine::TrailRenderer* trail = KitParts::AddTrail(go, l.trail);
    auto* star = go->AddComponent<engine::ShapeRenderer>();
    // Notches and core are fractions of starRadius, so changing that one value scales the whole
    // star.
    star->SetShapes({engine::Shape::Polygon(FourPointStar(l.starRadius, l.starRadius * 0.3f), l.blade),
                     engine::Shape::Ellipse({}, {l.starRadius * 0.22f, l.starRadius * 0.22f}, l.core)});
    game::SortingLayers::Set(*star, "projectiles");

    // Added after the body, the damage sender and the trail, whose handles it is given below.
    // DominoSkill2::Awake looks up just those that are still empty.
    auto* shuriken = go->AddComponent<DominoSkill2>();
    shuriken->moveSpeed = l.moveSpeed;
    shuriken->spinSpeed = l.spinSpeed;
    shuriken->m_Body = body;
    shuriken->damageMessage = damage;
    shuriken->trail = trail;
    return go;
}

}  // namespace

engine::Template KenshinKit::ShurikenTemplate() {
    return engine::Template("Skills/Kenshin/Shuriken",
                            std::make_shared<const engine::Template::Builder>(&BuildShuriken));
}

engine::Template KenshinKit::CloneTemplate(engine::Handle<PlayerController> hero) {
    // The hero is captured as a handle and read when a clone is built, not when the template is
    // made, so the copy reflects him as he is at that moment. The shuriken template is captured by
    // value and needs nothing here to outlive the call.
    auto builder = [hero, shuriken = ShurikenTemplate()](engine::Transform* parent) {
        return BuildClone(hero, shuriken, parent);
    };
    return engine::Template("Skills/Kenshin/Clone",
                            std::make_shared<const engine::Template::Builder>(builder));
}

DominoSkillSystem* KenshinKit::Build(GameObject* hero) {
    const Looks& l = looksTable.Get();
    auto* kit = hero->AddComponent<DominoSkillSystem>();
    // The names come from the content file and must match the hero's rig. If the animation is
    // missing there, DominoSkillSystem reports the skill as unavailable unless it triggers on use.
    kit->animationAttackSkill2 = l.heroThrow;
    kit->eventAttackSkill2 = l.heroThrowEvent;
    kit->playerItemCollect = hero->GetComponent<PlayerItemCollect>();
    kit->spawnSkill2Point = KitParts::Child(hero, "ThrowPoint", l.heroThrowPoint, game::Layer::Default);
    kit->skill1Template = CloneTemplate(hero->GetComponent<PlayerController>());
    kit->skill2Template = ShurikenTemplate();
    return kit;
}

// The recoloured rigs are dropped together with the looks, because a rig file may have changed
// too. Clones already built hold their rig through a shared pointer and keep it.
void KenshinKit::Clear() {
    looksTable.Clear();
    ShadowRig::Clear();
}

}  // namespace GameScripts
