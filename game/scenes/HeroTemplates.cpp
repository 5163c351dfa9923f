/*
 * Reads the hero definitions from a content file and registers one factory per hero, which builds
 * the complete player object. Build adds the body, then the controller, status, health, item
 * collecting and skills, and links them by pointer as it goes, so a component must exist before
 * the ones that refer to it. The controller, status and health are shared: several of the later
 * components hold the same instances. Numbers that vary by hero come from HeroDefinition, while
 * the constants below apply to them all.
 */
#include "game/scenes/HeroTemplates.h"

#include <fmt/format.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/PlayerSound.h"
#include "game/audio/SoundSets.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/skills/PlayerBaseAttackMessage.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerItemCollect.h"
#include "game/player/PlayerStatusEffect.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/ItemTemplates.h"
#include "game/scenes/TemplateParts.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/skills/SkillKits.h"
#include "game/skills/SkillSystem.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using namespace GameScripts;

namespace {

// Offsets are measured from the hero's own origin. Magnet, shield and both blood effects are all
// centred on this one point.
constexpr Vec2 kBodyCentre{0, 0.85f};
constexpr Vec2 kRunDustAt{-0.25f, 0.05f};
// With the size below, the swing covers x from 0.2 to 1.6 and y from 0.15 to 1.65 in front of the
// hero.
constexpr Vec2 kAttackBoxAt{0.9f, 0.9f};
constexpr Vec2 kAttackBoxSize{1.4f, 1.5f};
constexpr int kHurtBlood = 12;
constexpr int kDeadBlood = 30;

// Keeps the file's order; an empty list gives an empty vector.
std::vector<std::string> Names(const engine::ContentFile::Node& list) {
    std::vector<std::string> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list[i].String());
    return out;
}

// A hero that falls like a feather or a stone, or is a point or a house, is a slip in the data.
constexpr engine::ContentFile::Range kGravityScale{0.1, 10};
constexpr engine::ContentFile::Range kColliderSide{0.1, 5};

// Fields read with a second argument may be left out and then keep the default from
// HeroDefinition. Name, index, rig, the jump speeds and the two animation lists have no such
// fallback.
HeroDefinition ReadHero(const engine::ContentFile::Node& n, float gravityScale) {
    HeroDefinition h;
    h.name = n["name"].String();
    h.index = n["index"].Int();
    h.rig = n["rig"].String();
    h.jumpVelocity = n["jumpVelocity"].Float();
    h.doubleJumpVelocity = n["doubleJumpVelocity"].Float();
    // The file-wide value stands in for a hero without one. If the root says 3, a hero with 2.5
    // keeps 2.5 and a hero with no entry gets 3.
    h.gravityScale = n.Float("gravityScale", kGravityScale, gravityScale);
    h.baseAttackAnimations = Names(n["baseAttackAnimations"]);
    h.deathAnimations = Names(n["deathAnimations"]);
    h.rebornAnimation = n.String("rebornAnimation", h.rebornAnimation);
    h.colliderSize = n["collider"]["size"].Vector2(kColliderSide, h.colliderSize);
    h.colliderOffset = n["collider"].Has("offset") ? n["collider"]["offset"].Vector2() : h.colliderOffset;
    h.magnetRadius = n.Float("magnetRadius", h.magnetRadius);
    h.soundSet = n.String("soundSet", h.soundSet);
    if (n.Has("cloneTint")) h.cloneTint = n["cloneTint"].Colour();
    return h;
}

// A rig that cannot be loaded is logged and the hero is still built. No animation is started here,
// unlike the enemies' rigs.
engine::anim::SkeletonAnimation* AddRig(GameObject* go, const HeroDefinition& h) {
    auto* anim = go->AddComponent<engine::anim::SkeletonAnimation>();
    if (!anim->SetSkeletonData(h.rig))
        engine::Log::Error("Hero {}: rig '{}' could not be loaded", h.name, h.rig);
    auto* renderer = go->AddComponent<engine::anim::SkeletonRenderer>();
    renderer->localBounds = {-1.6f, -0.3f, 3.4f, 2.6f};
    game::SortingLayers::Set(*renderer, "hero");
    return anim;
}

PlayerSound* AddSound(GameObject* go, const HeroDefinition& h) {
    auto* sound = go->AddComponent<PlayerSound>();
    // Both lists come from the same sound set: its main clips, and the group kept apart for the
    // base attack.
    sound->listAudio = SoundSets::Clips(h.soundSet);
    sound->clipBaseAttack = SoundSets::Clips(h.soundSet, "clipBaseAttack");
    return sound;
}

// The magnet area and the shield are built in advance and switched off, and the status component
// gets pointers to both. Picking up an item then needs no new objects.
PlayerStatusEffect* AddStatus(GameObject* go, const HeroDefinition& h) {
    auto* status = go->AddComponent<PlayerStatusEffect>();
    // The magnet has a child of its own because a layer belongs to a whole object, and this
    // trigger must not meet what the hero's body box meets.
    GameObject* magnet = TemplateParts::Child(go, "MagnetTrigger", kBodyCentre, game::Layer::Magnet);
    auto* area = magnet->AddComponent<engine::CircleCollider2D>();
    area->SetRadius(h.magnetRadius);
    area->SetIsTrigger(true);
    magnet->SetActive(false);
    GameObject* shield = TemplateParts::Child(go, "ShieldEfx", kBodyCentre, game::Layer::Effect);
    ItemTemplates::AddShieldVisual(shield);
    shield->SetActive(false);
    status->gojMagetTrigger = magnet;
    status->gojItemProtectEfx = shield;
    return status;
}

// Returned switched off, so the box strikes nothing until the skill system, which receives it in
// Build, turns it on.
GameObject* AddAttackBox(GameObject* go) {
    GameObject* box = TemplateParts::Child(go, "BaseAttack", kAttackBoxAt, game::Layer::PlayerAttack);
    auto* collider = box->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(kAttackBoxSize);
    collider->SetIsTrigger(true);
    box->AddComponent<PlayerBaseAttackMessage>();
    // The swing also knocks the final boss's orbs back at her: a hero who only fights up close can win.
    GameObject* deflector = TemplateParts::Child(box, "Deflector", {}, game::Layer::Deflector);
    auto* face = deflector->AddComponent<engine::BoxCollider2D>();
    face->SetSize(kAttackBoxSize);
    face->SetIsTrigger(true);
    box->SetActive(false);
    return box;
}

}  // namespace

std::vector<HeroDefinition> HeroTemplates::Load(const std::string& path) {
    engine::ContentFile file = engine::ContentFile::Load(path);
    engine::ContentFile::Node root = file.Root();
    // This fallback goes through the same range as the heroes' own values, and is 1 when the file
    // names none.
    float gravityScale = root.Float("gravityScale", kGravityScale, 1);
    std::vector<HeroDefinition> heroes;
    engine::ContentFile::Node list = root["heroes"];
    for (size_t i = 0; i < list.size(); ++i) heroes.push_back(ReadHero(list[i], gravityScale));
    return heroes;
}

GameObject* HeroTemplates::Build(const HeroDefinition& h, engine::Transform* parent) {
    GameObject* go = GameObject::Create(fmt::format("Player_{}", h.index), parent);
    go->layer = game::Layer::Player;
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(h.gravityScale);
    // Without this, contacts could tip the hero over, as the physics would be free to rotate the
    // body.
    body->SetFixedRotation(true);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(h.colliderSize);
    box->SetOffset(h.colliderOffset);

    auto* controller = go->AddComponent<PlayerController>();
    controller->m_Body = body;
    controller->skeletonAnimation = AddRig(go, h);
    controller->playerSound = AddSound(go, h);
    controller->ptcDustRun =
        EffectTemplates::AddRunDust(TemplateParts::Child(go, "DustRun", kRunDustAt, game::Layer::Effect));
    // The two layer bits are joined, so the hero can stand on solid ground and on platforms alike.
    controller->groundLayerMask = engine::LayerMask::Of(game::Layer::Ground).value |
                                  engine::LayerMask::Of(game::Layer::Platform).value;
    controller->jumpVelocity = h.jumpVelocity;
    controller->doubleJumpVelocity = h.doubleJumpVelocity;
    controller->baseAttackAnimationName = h.baseAttackAnimations;
    controller->deathAnimationName = h.deathAnimations;
    controller->rebornAnimationName = h.rebornAnimation;

    // Made before health, item collecting and skills, because all three are given this same status
    // component.
    PlayerStatusEffect* status = AddStatus(go, h);
    auto* health = go->AddComponent<PlayerHealth>();
    health->playerController = controller;
    health->playerStatus = status;
    // Two separate systems, each with its own burst size of 12 or 30, so the blood for a death can
    // play while that of the last hit is still in the air.
    health->ptcsHurtBlood = EffectTemplates::AddBlood(
        TemplateParts::Child(go, "HurtBlood", kBodyCentre, game::Layer::Effect), kHurtBlood);
    health->ptcsDeadBlood = EffectTemplates::AddBlood(
        TemplateParts::Child(go, "DeadBlood", kBodyCentre, game::Layer::Effect), kDeadBlood);
    auto* collect = go->AddComponent<PlayerItemCollect>();
    collect->playerStatusEffect = status;
    collect->playerHealth = health;
    // Reuses the controller's sound component instead of adding a second one, so this must stay
    // after the controller's sound is set.
    collect->playerSound = controller->playerSound;
    collect->ptcCollect = EffectTemplates::AddCollectSparkle(
        TemplateParts::Child(go, "CollectSparkle", {0.3f, 1}, game::Layer::Effect));

    // The index from the file is used directly as a PlayerName, here and for the skill data below.
    // Indices in the content must therefore follow the order of that enum, or a hero gets another
    // one's skills.
    SkillSystem* skills = SkillKits::Build(go, static_cast<PlayerName>(h.index));
    skills->skillData = HeroSkillLibrary::Data(static_cast<PlayerName>(h.index));
    skills->playerController = controller;
    skills->baseAttackCollider = AddAttackBox(go);
    skills->playerHealth = health;
    skills->playerStatus = status;
    return go;
}

void HeroTemplates::Register(const std::string& path) {
    // The definitions live only as long as this loop, so the factory captures a copy of `h`. Index
    // 0 is registered as "Players/Player_0" and builds an object called "Player_0".
    for (HeroDefinition& h : Load(path)) {
        std::string resource = fmt::format("Players/Player_{}", h.index);
        engine::Resources::Register(resource, [h](engine::Transform* parent) { return Build(h, parent); });
    }
}

}  // namespace game
