/*
 * Builds the werewolf form, its claws and the rage effect straight onto the hero, and the wolves
 * through a template that makes them one at a time. The form is a second controller on the hero's
 * object and shares his body, so it starts switched off, as do its figure and claws. A wolf is a
 * separate object with a body of its own; its jaws and its controller point at each other, so that
 * a bite can end the wolf. Both paths take their values from one table of looks.
 */
#include "game/skills/worgen/WorgenKit.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ContentTable.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/player/PlayerController.h"
#include "game/player/SendTriggerDamageMessage.h"
#include "game/skills/BurstLook.h"
#include "game/skills/KitParts.h"
#include "game/skills/SkillEffects.h"

namespace GameScripts {

using engine::GameObject;
using engine::Vec2;

namespace worgen_kit {

using Box = KitParts::Box;

// Each value stands unless the content file gives another; the bursts have no fallback here and
// come from BurstLook::Read alone.
struct Looks {
    std::string soundSet = "WorgenSkills";
    std::string werewolfRig = "rigs/werewolf.json";
    std::string rageTransform = "animSkill1", meleeAttack = "animationMeleeAttack";
    Box claws{{1.8f, 1.8f}, {1.1f, 1.0f}};
    BurstLook transformation;
    std::string wolfRig = "rigs/wolf.json";
    Box wolfBody{{0.8f, 0.6f}, {0, 0.3f}}, wolfBite{{0.45f, 0.4f}, {0.55f, 0.5f}};
    float jumpVelocity = 8.2f, doubleJumpVelocity = 7.9f, gravityScale = 3;
    float frontOffsetX = 3, backOffsetX = 3;
    BurstLook vanish;
};

void ReadWolf(const engine::ContentFile::Node& n, Looks& l) {
    l.wolfRig = n.String("rig", l.wolfRig);
    l.wolfBody = KitParts::ReadBox(n["body"], l.wolfBody);
    l.wolfBite = KitParts::ReadBox(n["bite"], l.wolfBite);
    l.jumpVelocity = n.Float("jumpVelocity", l.jumpVelocity);
    l.doubleJumpVelocity = n.Float("doubleJumpVelocity", l.doubleJumpVelocity);
    l.gravityScale = n.Float("gravityScale", l.gravityScale);
    l.frontOffsetX = n.Float("frontOffsetX", l.frontOffsetX);
    l.backOffsetX = n.Float("backOffsetX", l.backOffsetX);
    l.vanish = BurstLook::Read(n["vanish"]);
}

void ReadLooks(engine::ContentFile& file, Looks& l) {
    const auto root = file.Root();
    l.soundSet = root.String("soundSet", l.soundSet);
    const auto were = root["werewolf"];
    l.werewolfRig = were.String("rig", l.werewolfRig);
    l.rageTransform = were.String("animRageTransform", l.rageTransform);
    l.meleeAttack = were.String("animationMeleeAttack", l.meleeAttack);
    l.claws = KitParts::ReadBox(were["claws"], l.claws);
    l.transformation = BurstLook::Read(were["transformation"]);
    ReadWolf(root["wolf"], l);
}

// Read by Build for the hero's parts and by BuildWolf for each wolf.
engine::ContentTable<Looks> looksTable{WorgenKit::kPath, &ReadLooks};

// Adds a rig and its renderer to an object. A rig that fails to load is logged under the object's
// name and the component is still returned, so callers need no null check. The werewolf passes
// order 0 and a wolf -1, which puts the wolves behind him on the same sorting layer.
engine::anim::SkeletonAnimation* AddFigure(GameObject* go, const std::string& rig, int order) {
    auto* anim = go->AddComponent<engine::anim::SkeletonAnimation>();
    if (!anim->SetSkeletonData(rig)) engine::Log::Error("{}: rig '{}' could not be loaded", go->name(), rig);
    auto* renderer = go->AddComponent<engine::anim::SkeletonRenderer>();
    renderer->localBounds = {-1.8f, -0.3f, 3.8f, 3.0f};
    game::SortingLayers::Set(*renderer, "hero");
    renderer->sortingOrder = order;
    return anim;
}

// ---- the werewolf form ----

void CopyMotion(const PlayerController& hero, WorgenSkill1& form) {
    form.m_Body = hero.m_Body;
    form.groundLayerMask = hero.groundLayerMask;
    form.jumpVelocity = hero.jumpVelocity;
    form.doubleJumpVelocity = hero.doubleJumpVelocity;
    form.playerSound = hero.playerSound;
}

// The controller goes on the hero himself, but the rig on a child, so the figure can be hidden
// without switching the hero off.
WorgenSkill1* AddWerewolf(GameObject* hero, const Looks& l) {
    GameObject* figure = KitParts::Child(hero, "Werewolf", {}, game::Layer::Default);
    auto* form = hero->AddComponent<WorgenSkill1>();
    form->skeletonAnimation = AddFigure(figure, l.werewolfRig, 0);
    form->figure = figure;
    form->animRageTransform = l.rageTransform;
    form->animationMeleeAttack = l.meleeAttack;
    // Without a PlayerController the form is still made, but gets no body, ground mask or jump
    // speeds from the hero.
    if (auto* controller = hero->GetComponent<PlayerController>()) {
        form->player = controller;
        CopyMotion(*controller, *form);
    }
    // Both stay off until the form's Spawn turns them on; an enabled form would drive the hero's
    // body alongside his own controller.
    form->SetEnabled(false);
    figure->SetActive(false);
    return form;
}

// The trigger starts inactive, so the claws hurt nothing until the skill system, which is given
// this object, switches it on.
GameObject* AddClaws(GameObject* hero, const Looks& l) {
    GameObject* go = KitParts::TriggerBox(hero, "Claws", l.claws, game::Layer::PlayerAttack);
    // A plain damage sender: the claws pay no mana.
    go->AddComponent<SendTriggerDamageMessage>()->messageName = DamageMessageType::EnemyTakenDamage;
    SkillEffects::AddHitSparks(go);
    go->SetActive(false);
    return go;
}

// ---- a wolf ----

engine::Template VanishTemplate(const BurstLook& look) {
    auto builder = [look](engine::Transform* parent) {
        GameObject* go = GameObject::Create("WolfVanish", parent);
        go->layer = game::Layer::Effect;
        look.AddTo(go);
        return go;
    };
    return engine::Template("Skills/Worgen/WolfVanish", std::make_shared<const engine::Template::Builder>(builder));
}

// Reads the table for each wolf, so wolves made after a Clear follow the file as it is then. The
// solid box carries the wolf on the ground, while the bite is a separate trigger on a child with
// the attack layer.
GameObject* BuildWolf(engine::Transform* parent) {
    const Looks& l = looksTable.Get();
    GameObject* go = GameObject::Create("FeastWolf", parent);
    go->layer = game::Layer::Ally;  // runs on the ground with the hero; nothing hurts it, it picks nothing up
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Keeps the wolf upright; otherwise collisions could tip its box over.
    body->SetFixedRotation(true);
    body->SetGravityScale(l.gravityScale);
    auto* solid = go->AddComponent<engine::BoxCollider2D>();
    solid->SetSize(l.wolfBody.size);
    solid->SetOffset(l.wolfBody.offset);
    auto* wolf = go->AddComponent<WorgenSkill2>();
    wolf->m_Body = body;
    wolf->skeletonAnimation = AddFigure(go, l.wolfRig, -1);
    // Joins the two layer masks bit by bit, so the wolf can stand on platforms as well as on plain
    // ground.
    wolf->groundLayerMask = engine::LayerMask::Of(game::Layer::Ground).value |
                            engine::LayerMask::Of(game::Layer::Platform).value;
    wolf->jumpVelocity = l.jumpVelocity;
    wolf->doubleJumpVelocity = l.doubleJumpVelocity;
    wolf->frontOffsetX = l.frontOffsetX;
    wolf->backOffsetX = l.backOffsetX;
    wolf->vanishTemplate = VanishTemplate(l.vanish);

    GameObject* jaws = KitParts::TriggerBox(go, "Bite", l.wolfBite, game::Layer::PlayerAttack);
    auto* bite = jaws->AddComponent<FeastBite>();
    // FeastBite does nothing without this link: it asks the wolf whether it is out and despawns it
    // after a bite.
    bite->wolf = wolf;
    SkillEffects::AddHitSparks(jaws);
    wolf->damageMessage = bite;
    return go;
}

}  // namespace worgen_kit

// Needs no captured state, as BuildWolf finds its looks in the table, so a plain function serves
// as the builder.
engine::Template WorgenKit::WolfTemplate() {
    return engine::Template("Skills/Worgen/Wolf",
                            std::make_shared<const engine::Template::Builder>(&worgen_kit::BuildWolf));
}

// Sets up the hero's own parts at once, but only stores the wolf template. The PlayerController
// has to be on the hero already, because AddWerewolf looks it up here and not again later.
WorgenSkillSystem* WorgenKit::Build(GameObject* hero) {
    const worgen_kit::Looks& l = worgen_kit::looksTable.Get();
    auto* kit = hero->AddComponent<WorgenSkillSystem>();
    kit->skill1 = worgen_kit::AddWerewolf(hero, l);
    kit->gojSkill1AttackCollider = worgen_kit::AddClaws(hero, l);
    kit->ptcsEfxSkillSpawnAndDespawn =
        l.transformation.AddTo(KitParts::Child(hero, "RageEfx", {0, 0.9f}, game::Layer::Effect));
    kit->skill2Template = WolfTemplate();
    kit->skillSound = KitParts::AddSound(hero, l.soundSet.c_str());
    return kit;
}

// Parts already built keep their copied values; the next Build or wolf uses the fresh ones.
void WorgenKit::Clear() { worgen_kit::looksTable.Clear(); }

}  // namespace GameScripts
