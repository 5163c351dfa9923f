/*
 * Reads Raven's looks and builds the objects behind his two skills. The tide is a hit box and a
 * spray hung on the hero once, in Build, while the ship is handed over as a template and assembled
 * anew at each instantiation. RavenSkillSystem and RavenSkill2 receive the finished parts through
 * their fields, so what is set here is what they have to work with.
 */
#include "game/skills/raven/RavenKit.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ContentTable.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/player/SendTriggerDamageMessage.h"
#include "game/skills/KitParts.h"
#include "game/skills/SkillEffects.h"

namespace GameScripts {

using engine::GameObject;
using engine::Vec2;

namespace {

// Holds the defaults, which stand wherever the content file is silent. The BurstLook members have
// none here and take what BurstLook::Read returns for their node.
struct RavenLooks {
    std::string attackSkill1 = "attackSkill1", buffSkill1 = "buffSkill1", attackSkill2 = "attackSkill2";
    KitParts::Box tideBox{{3.0f, 2.0f}, {1.6f, 0.95f}};
    BurstLook tideSpray;
    Vec2 tideSprayAt{2.0f, 1.2f};
    Vec2 offsetSpawnSkill2{-3.5f, -0.2f};
    std::string shipRig = "rigs/ghost_ship.json";
    float shipAlpha = 0.9f, spawnTime = 0.6f, addtionalSpawnVelocity = 3, despawnVelocity = 30, cullOffsetX = 10;
    KitParts::Box shipBox{{4.2f, 2.4f}, {0.2f, 1.2f}};
    std::string appearAnim = "appear", moveAnim = "move";
    BurstLook shipSpawn, shipWake;
    BurstLook hitSpark;  // on every enemy the tide or the ship hits: foam
    float wakePerSecond = 40;
    Vec2 wakeAt{-1.9f, 0.2f};
};

void ReadHero(const engine::ContentFile::Node& n, RavenLooks& l) {
    l.attackSkill1 = n.String("animationBaseAttackSkill1", l.attackSkill1);
    l.buffSkill1 = n.String("animationBuffSkill1", l.buffSkill1);
    l.attackSkill2 = n.String("animationAttackSkill2", l.attackSkill2);
    // The box passed in is the fallback for what the node leaves out.
    l.tideBox = KitParts::ReadBox(n["tideHitBox"], l.tideBox);
    l.tideSpray = BurstLook::Read(n["tideSpray"]);
    if (n.Has("tideSprayAt")) l.tideSprayAt = n["tideSprayAt"].Vector2(l.tideSprayAt);
    if (n.Has("offsetSpawnSkill2")) l.offsetSpawnSkill2 = n["offsetSpawnSkill2"].Vector2(l.offsetSpawnSkill2);
}

void ReadShip(const engine::ContentFile::Node& n, RavenLooks& l) {
    l.shipRig = n.String("rig", l.shipRig);
    l.shipAlpha = n.Float("alpha", l.shipAlpha);
    l.spawnTime = n.Float("spawnTime", l.spawnTime);
    l.addtionalSpawnVelocity = n.Float("addtionalSpawnVelocity", l.addtionalSpawnVelocity);
    l.despawnVelocity = n.Float("despawnVelocity", l.despawnVelocity);
    l.cullOffsetX = n.Float("cullOffsetX", l.cullOffsetX);
    l.shipBox = KitParts::ReadBox(n["hitBox"], l.shipBox);
    l.appearAnim = n.String("appearAnim", l.appearAnim);
    l.moveAnim = n.String("moveAnim", l.moveAnim);
    l.shipSpawn = BurstLook::Read(n["spawnEfx"]);
    l.shipWake = BurstLook::Read(n["wake"]);
    // The "wake" node serves twice: BurstLook::Read takes the look of the particles from it, and
    // the rate and position are read beside it.
    l.wakePerSecond = n["wake"].Float("perSecond", l.wakePerSecond);
    if (n["wake"].Has("at")) l.wakeAt = n["wake"]["at"].Vector2(l.wakeAt);
}

void ReadLooks(engine::ContentFile& file, RavenLooks& l) {
    const auto root = file.Root();
    ReadHero(root["hero"], l);
    ReadShip(root["ship"], l);
    l.hitSpark = BurstLook::Read(root["hitSpark"]);
    // Checked after both sections are read, and reported on the node itself. The value is then
    // replaced, so RavenSkill2 is not handed a negative time.
    if (l.spawnTime < 0) {
        root["ship"]["spawnTime"].Fail("is below 0; 0 is used");
        l.spawnTime = 0;
    }
}

engine::ContentTable<RavenLooks> ravenLooks{RavenKit::kPath, &ReadLooks};

void AddShipRig(GameObject* go, RavenSkill2& ship, const RavenLooks& l) {
    auto* anim = go->AddComponent<engine::anim::SkeletonAnimation>();
    // A rig that fails to load is logged and the build goes on: the ship still moves and strikes,
    // though nothing of it is drawn by the skeleton.
    if (!anim->SetSkeletonData(l.shipRig)) engine::Log::Error("{}: ship rig '{}' could not be loaded", RavenKit::kPath, l.shipRig);
    anim->SetAlpha(l.shipAlpha);
    auto* renderer = go->AddComponent<engine::anim::SkeletonRenderer>();
    game::SortingLayers::Set(*renderer, "hero");
    renderer->sortingOrder = -2;  // behind the hero and his allies
    // Fixed numbers, not taken from the rig, so a ship rig of another size in the content file
    // needs them adjusted.
    renderer->localBounds = {-2.4f, -0.4f, 5.6f, 4.2f};
    ship.skeletonAnimation = anim;
    ship.appearAnim = l.appearAnim;
    ship.moveAnim = l.moveAnim;
}

GameObject* BuildShip(engine::Transform* parent) {
    const RavenLooks& l = ravenLooks.Get();
    GameObject* go = GameObject::Create("GhostShip", parent);
    // The hero's attack layer: it meets enemies only, never items, portals, zones or enemy shots.
    go->layer = game::Layer::PlayerAttack;
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Kinematic and without gravity, the ship sails at the velocity it is given and is not pushed
    // about by what it meets.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetGravityScale(0);
    auto* ship = go->AddComponent<RavenSkill2>();
    ship->m_Body = body;
    // Timing and speeds are copied from the looks when the ship is built; a ship already sailing
    // keeps the values it started with.
    ship->spawnTime = l.spawnTime;
    ship->addtionalSpawnVelocity = l.addtionalSpawnVelocity;
    ship->despawnVelocity = l.despawnVelocity;
    ship->cullOffsetX = l.cullOffsetX;
    AddShipRig(go, *ship, l);
    // The trigger sits on the ship's own object, so the contacts come to RavenSkill2.
    auto* area = go->AddComponent<engine::BoxCollider2D>();
    area->SetSize(l.shipBox.size);
    area->SetOffset(l.shipBox.offset);
    area->SetIsTrigger(true);
    SkillEffects::AddHitSparks(go, l.hitSpark);
    // The two effects sit on child objects for the sake of their own position and the effect
    // layer, while the ship's object stays on the attack layer. The spawn effect is a burst; the
    // wake is a stream with a rate per second.
    ship->ptcsEfxSpawn = l.shipSpawn.AddTo(KitParts::Child(go, "SpawnEfx", {0, 1.4f}, game::Layer::Effect));
    ship->ptcsEfxMoveDust =
        KitParts::AddStream(KitParts::Child(go, "Wake", l.wakeAt, game::Layer::Effect), l.shipWake, l.wakePerSecond);
    return go;
}

GameObject* AddTideHitBox(GameObject* hero, const RavenLooks& l) {
    // A child of the hero, so it follows him and needs no placing when the tide is used. Its own
    // layer keeps his body's layer out of the matter.
    GameObject* box = KitParts::TriggerBox(hero, "TideAttack", l.tideBox, game::Layer::PlayerAttack);
    // A plain damage sender: tide strikes pay no mana.
    box->AddComponent<SendTriggerDamageMessage>()->messageName = DamageMessageType::EnemyTakenDamage;
    SkillEffects::AddHitSparks(box, l.hitSpark);
    // Inactive until the skill system switches it on through gojTideAttackCollider; left active,
    // it would strike from the moment the hero is built.
    box->SetActive(false);
    return box;
}

}  // namespace

engine::Template RavenKit::ShipTemplate() {
    // The builder is a plain function that captures nothing. It fetches the looks on each call, so
    // ships made after RavenKit::Clear use the newly read file.
    return engine::Template("Skills/Raven/GhostShip", std::make_shared<const engine::Template::Builder>(&BuildShip));
}

// Hangs everything lasting on the hero and returns the skill system for the caller to use. Since
// it adds components and children each time, it is meant to run once per hero.
RavenSkillSystem* RavenKit::Build(GameObject* hero) {
    const RavenLooks& l = ravenLooks.Get();
    auto* kit = hero->AddComponent<RavenSkillSystem>();
    kit->animationBaseAttackSkill1 = l.attackSkill1;
    kit->animationBuffSkill1 = l.buffSkill1;
    kit->animationAttackSkill2 = l.attackSkill2;
    kit->gojTideAttackCollider = AddTideHitBox(hero, l);
    kit->tideSpray = l.tideSpray.AddTo(KitParts::Child(hero, "TideSpray", l.tideSprayAt, game::Layer::Effect));
    kit->offsetSpawnSkill2 = l.offsetSpawnSkill2;
    // No ship exists yet after this; the template just tells the skill system how to make one.
    kit->projectileSkill2 = ShipTemplate();
    kit->skillSound = KitParts::AddSound(hero, kSoundSet);
    return kit;
}

void RavenKit::Clear() { ravenLooks.Clear(); }

}  // namespace GameScripts
