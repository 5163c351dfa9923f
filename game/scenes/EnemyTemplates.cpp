/*
 * Turns the rows of the enemy table into factories that build enemies, traps and shots on demand.
 * Register loads the table and stores one factory per row; running a factory calls the matching
 * Build function, which assembles the object from the small Add helpers and then links its
 * components to each other. Enemies and traps share the health, hit flash and death effect parts,
 * with EnemyHealth pointing back to the component that owns the behaviour. A shot carries damage,
 * speed and a culler instead.
 */
#include "game/scenes/EnemyTemplates.h"

#include <cctype>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "game/audio/SoundPlay.h"
#include "game/core/CullPoolObject.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/enemies/AttackWarningMark.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyMeleTypeTriggerAttack.h"
#include "game/enemies/EnemyRangeTypeTriggerAttack.h"
#include "game/enemies/HitFlash.h"
#include "game/enemies/ProjectileSpeed.h"
#include "game/enemies/Trap.h"
#include "game/player/SendTriggerDamageMessage.h"
#include "game/run/GameManager.h"
#include "game/scenes/Palette.h"
#include "game/scenes/TemplateParts.h"
#include "game/visual/ComfortLook.h"

namespace game {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;
using GameScripts::EnemyTable;

namespace {

constexpr float kSparkLifetime = 0.3f;
constexpr float kDeathLifetime = 0.9f;

// Over the head: a light triangle on a dark one with a dark exclamation mark, hidden until an attack starts.
void AddAttackWarning(GameObject* go, GameScripts::EnemyTypeTriggerAttack* fighter,
                      const EnemyTable::Box& body) {
    constexpr float kSide = 0.62f, kEdge = 0.07f, kAbove = 0.5f;
    // The mark sits half a unit above the top of the body box. A box 1.6 high with its centre at
    // 0.8 puts it at 0.8 + 0.8 + 0.5 = 2.1.
    const Vec2 at = body.offset + Vec2{0, body.size.y / 2 + kAbove};
    GameObject* mark = TemplateParts::Child(go, "AttackWarning", at, game::Layer::Effect);
    // The colours are read once, while the object is being built, and the shapes keep them from
    // then on.
    const GameScripts::ComfortLook& look = GameScripts::ComfortLook::Current();
    // `half` is half the base, and 0.87 is close to half the square root of three, so the sides
    // come out about equal. With half = 0.31 the triangle is 0.62 wide and about 0.54 high,
    // centred on the mark's origin at mid height.
    auto triangle = [](float half, engine::Color c) {
        engine::Shape s =
            engine::Shape::Polygon({{-half, -half * 0.87f}, {half, -half * 0.87f}, {0, half * 0.87f}}, c);
        s.outline = s.rim = false;
        return s;
    };
    engine::Shape bar = engine::Shape::Capsule({0, -0.02f}, {0, 0.14f}, 0.045f, look.markEdge);
    engine::Shape dot = engine::Shape::Ellipse({0, -0.13f}, {0.05f, 0.05f}, look.markEdge);
    for (engine::Shape* s : {&bar, &dot}) s->outline = s->rim = false;
    auto* shapes = mark->AddComponent<engine::ShapeRenderer>();
    // Shapes are listed from back to front: the dark triangle is kEdge larger in `half` and shows
    // as a border around the light one, with the bar and dot on top. That border is why the
    // shapes' own outline and rim are turned off.
    shapes->SetShapes(
        {triangle(kSide / 2 + kEdge, look.markEdge), triangle(kSide / 2, look.markFill), bar, dot});
    game::SortingLayers::Set(*shapes, "effects");
    mark->SetActive(false);
    // The component goes on the enemy and not on the mark, because the mark starts inactive and
    // something that stays active has to show it.
    auto* warning = go->AddComponent<GameScripts::AttackWarningMark>();
    warning->enemy = fighter;
    warning->mark = mark;
}

// Adds one entry per name in the table's order, so a position in listAudio is the same as the
// position in the table's list.
SoundPlay* AddSounds(GameObject* go, const std::vector<std::string>& clips) {
    auto* sound = go->AddComponent<SoundPlay>();
    for (const std::string& name : clips) sound->listAudio.push_back(engine::AudioLibrary::Find(name));
    return sound;
}

// Sets up what hit sparks and death effects share: a one-shot system that stays quiet until it is
// told to play. With a rate of 0 it emits nothing by itself, so the particles must come from
// bursts or from whoever holds the pointer. World space leaves particles where they were thrown
// even if their owner moves on.
ParticleSystem* SparkBurst(GameObject* go, int capacity, float lifetime) {
    auto* p = go->AddComponent<ParticleSystem>(capacity);
    p->looping = false;
    p->playOnAwake = false;
    p->duration = lifetime;
    p->rateOverTime = 0;
    // Particles die at different moments, the last one at the end of the effect. A death effect of
    // 0.9 seconds has lifetimes from 0.54 to 0.9.
    p->startLifetime = {lifetime * 0.6f, lifetime};
    p->simulationSpace = engine::SimulationSpace::World;
    // White keeps the start colour as it is, so the only change over a particle's life is its fade
    // to transparent.
    p->colorOverLifetime.keys = {{0, engine::Color::White()}, {1, engine::Color::White().WithAlpha(0)}};
    game::SortingLayers::Set(*p, "effects");
    return p;
}

ParticleSystem* AddDeathEffect(GameObject* go, const EnemyTable::DeathEffect& d) {
    // The capacity follows the table's count with four to spare, so a larger count in the data
    // needs no change here.
    ParticleSystem* p = SparkBurst(go, d.count + 4, kDeathLifetime);
    p->bursts = {{0, d.count, 1, 0.1f}};
    p->shape = engine::EmitShape::Circle;
    p->radial = true;
    p->radius = 0.25f;
    p->startSpeed = {d.speed.x, d.speed.y};
    p->startSize = {0.06f, 0.14f};
    p->angularVelocity = {-360, 360};
    p->startColorMin = d.colourA;
    p->startColorMax = d.colourB;
    p->gravity = {0, d.gravity};
    p->look = d.look;
    return p;
}

// The playing hero's accent: the colour of the sparks his hits strike.
engine::Color HeroAccent() {
    // Builds the palette key from the enum name with its first letter in lower case, so a name
    // such as "Hero" would look up "heroAccent". A new hero therefore needs a palette entry
    // spelled that way. The cast to unsigned char is needed because std::tolower is undefined for
    // negative values.
    std::string name(GameScripts::EnumName(GameScripts::GameManager::CurrentPlayingCharacter()));
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return Palette::Get(name + "Accent");
}

GameScripts::EnemyHealth* AddHealth(GameObject* go, int health) {
    auto* h = go->AddComponent<GameScripts::EnemyHealth>();
    h->health = health;
    return h;
}

// The box sits on the Projectile layer, the one shots use, while the enemy's root is on the Enemy
// layer. It is returned switched off, so touching the enemy's front does no damage until the melee
// component turns the box on.
GameObject* AddHitBox(GameObject* go, const EnemyTable::Enemy& e) {
    GameObject* box = TemplateParts::Child(go, "HitBox", {}, game::Layer::Projectile);
    EnemyTemplates::AddTrigger(box, e.hitBox);
    auto* damage = box->AddComponent<GameScripts::SendTriggerDamageMessage>();
    damage->messageName = GameScripts::DamageMessageType::PlayerTakenDamage;
    damage->damage = e.damage;
    box->SetActive(false);
    return box;
}

// Fills in just what differs between the two ways of fighting; BuildEnemy sets the fields they
// share through the returned base pointer. Any kind other than Melee gets the ranged component.
GameScripts::EnemyTypeTriggerAttack* AddFighter(GameObject* go, const EnemyTable::Enemy& e) {
    if (e.kind == EnemyTable::Kind::Melee) {
        auto* melee = go->AddComponent<GameScripts::EnemyMeleTypeTriggerAttack>();
        melee->gojMeleAttackCollider = AddHitBox(go, e);
        melee->detectSize = e.detectSize;
        melee->detectOffset = e.detectOffset;
        return melee;
    }
    auto* ranged = go->AddComponent<GameScripts::EnemyRangeTypeTriggerAttack>();
    ranged->detectRange = e.detectRange;
    ranged->spawnDameObjectPoint = TemplateParts::Child(go, "ShotPoint", e.shotPoint, game::Layer::Default);
    // This pair says which shot to take from which pool, so it has to match the pool and key of a
    // projectile row in the same table.
    ranged->poolName = e.shotPool;
    ranged->poolKeySpawnDamageObject = e.shotKey;
    return ranged;
}

}  // namespace

// Enemies are drawn facing +x and turned to face the hero, who comes from the left.
engine::BoxCollider2D* EnemyTemplates::AddTrigger(GameObject* go, const EnemyTable::Box& box) {
    // As a trigger the box reports overlaps without pushing anything, so characters and shots pass
    // through each other.
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    collider->SetSize(box.size);
    collider->SetOffset(box.offset);
    collider->SetIsTrigger(true);
    return collider;
}

// A rig that fails to load is logged and the object is still built, which is why the skeleton and
// the animation state are checked before use. Enemies, traps and shots all come through here, so
// each of their rigs needs an "idle" animation.
engine::anim::SkeletonAnimation* EnemyTemplates::AddRig(GameObject* go, const std::string& rig,
                                                       const char* sortingLayer, bool faceLeft) {
    auto* anim = go->AddComponent<engine::anim::SkeletonAnimation>();
    if (!anim->SetSkeletonData(rig)) engine::Log::Error("{}: rig '{}' could not be loaded", go->name(), rig);
    // Mirrors the drawing alone. The object's scale is untouched, so colliders and child offsets
    // from the table keep their signs.
    if (engine::anim::Skeleton* skeleton = anim->skeleton()) skeleton->flipX = faceLeft;
    if (engine::anim::AnimationState* state = anim->AnimationState()) state->SetAnimation(0, "idle", true);
    auto* renderer = go->AddComponent<engine::anim::SkeletonRenderer>();
    // One fixed box serves every rig, so a rig drawn much larger than the others would need it
    // widened.
    renderer->localBounds = {-1.4f, -0.3f, 2.8f, 2.6f};
    game::SortingLayers::Set(*renderer, sortingLayer);
    return anim;
}

// Links the three things a hit touches: the health that accepts it, the rig that flashes and the
// sparks that fly. `health` and `rig` must already exist, and the rig may live on a child, as it
// does for traps.
GameScripts::HitFlash* EnemyTemplates::AddHitFlash(GameObject* go, GameScripts::EnemyHealth* health,
                                                   engine::anim::SkeletonAnimation* rig, const EnemyTable::Box& body,
                                                   const Hit& hit) {
    GameObject* sparks = TemplateParts::Child(go, "HitSparks", body.offset, game::Layer::Effect);
    // Room for the largest burst and four more. No burst is set on the system itself; the size
    // range goes to HitFlash further down.
    ParticleSystem* p = SparkBurst(sparks, hit.burstMax + 4, kSparkLifetime);
    p->shape = engine::EmitShape::Circle;
    p->radial = true;
    p->radius = 0.1f;
    p->startSpeed = {2.5f, 5};
    p->startSize = {0.05f, 0.09f};
    // The hero's colour is looked up when the object is built, so it belongs to the hero being
    // played at that moment. Equal ends of the range give every spark the same colour.
    p->startColorMin = p->startColorMax = HeroAccent();
    p->look = engine::ParticleLook::Streak;
    p->blendMode = engine::BlendMode::Additive;
    auto* flash = go->AddComponent<GameScripts::HitFlash>();
    flash->health = health;
    flash->skeletonAnimation = rig;
    flash->burst = p;
    flash->flashDuration = hit.duration;
    flash->burstMin = hit.burstMin;
    flash->burstMax = hit.burstMax;
    return flash;
}

// The parts are made first and linked afterwards, since fighter and health each hold a pointer to
// the other and neither can be complete when it is created.
GameObject* EnemyTemplates::BuildEnemy(const EnemyTable::Enemy& e, const Hit& hit,
                                       engine::Transform* parent) {
    GameObject* go = GameObject::Create(CustomPool::ToString(e.key), parent);
    go->layer = game::Layer::Enemy;
    AddTrigger(go, e.body);
    GameScripts::EnemyHealth* health = AddHealth(go, e.health);
    SoundPlay* sound = AddSounds(go, e.sounds);
    engine::anim::SkeletonAnimation* rig = AddRig(go, e.rig, "enemies", true);
    GameScripts::EnemyTypeTriggerAttack* fighter = AddFighter(go, e);
    fighter->health = health;
    fighter->soundPlay = sound;
    fighter->skeletonAnimation = rig;
    fighter->delayAttack = e.delayAttack;
    fighter->listPtsDeadEfx = {
        AddDeathEffect(TemplateParts::Child(go, "DeathEfx", e.body.offset, game::Layer::Effect), e.death)};
    // Closes the loop: the fighter already knows its health, and this lets the health reach the
    // fighter.
    health->baseEnemy = fighter;
    AddHitFlash(go, health, rig, e.body, hit);
    AddAttackWarning(go, fighter, e.body);
    return go;
}

// Follows the same steps as BuildEnemy, but the rig sits on a child. That gives m_Sprite an object
// of its own, apart from the root that holds the collider, health and death effect.
GameObject* EnemyTemplates::BuildTrap(const EnemyTable::Trap& t, const Hit& hit, engine::Transform* parent) {
    GameObject* go = GameObject::Create(CustomPool::ToString(t.key), parent);
    go->layer = game::Layer::Enemy;
    AddTrigger(go, t.body);
    GameScripts::EnemyHealth* health = AddHealth(go, t.health);
    GameObject* sprite = TemplateParts::Child(go, "Sprite", {}, game::Layer::Enemy);
    engine::anim::SkeletonAnimation* rig = AddRig(sprite, t.rig, "enemies", true);
    auto* trap = go->AddComponent<GameScripts::Trap>();
    trap->health = health;
    trap->soundPlay = AddSounds(go, t.sounds);
    trap->m_Sprite = sprite;
    trap->damage = t.damage;
    trap->despawnOnTrigger = t.despawnOnTrigger;
    trap->listPtsDeadEfx = {
        AddDeathEffect(TemplateParts::Child(go, "DeathEfx", t.body.offset, game::Layer::Effect), t.death)};
    health->baseEnemy = trap;
    AddHitFlash(go, health, rig, t.body, hit);
    return go;
}

GameObject* EnemyTemplates::BuildProjectile(const EnemyTable::Projectile& p, engine::Transform* parent) {
    GameObject* go = GameObject::Create(CustomPool::ToString(p.key), parent);
    go->layer = game::Layer::Projectile;
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or pushed by contacts, so the shot's path comes
    // from the velocity set on ProjectileSpeed.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    AddTrigger(go, p.body);
    // The damage is handed over before the culler takes the shot out of play.
    auto* damage = go->AddComponent<GameScripts::SendTriggerDamageMessage>();
    damage->messageName = GameScripts::DamageMessageType::PlayerTakenDamage;
    damage->damage = p.damage;
    go->AddComponent<GameScripts::ProjectileSpeed>()->velocity = p.velocity;
    auto* cull = go->AddComponent<CullPoolObject>();
    // Two separate ways out of play: touching something, or leaving the screen on the left.
    cull->cullType = CullObject::DespawnOnTrigger | CullObject::DespawnOnOutOfLeftScreen;
    cull->cullOffsetX = p.cullOffsetX;
    // The shot returns to the pool named here, so this must be the pool its shooter takes it from.
    cull->poolName = p.pool;
    cull->poolKey = p.key;
    // Shots keep the direction they were drawn in, unlike enemies and traps, which are mirrored.
    AddRig(go, p.rig, "projectiles", false);
    return go;
}

// The factories run long after this function has returned and its table is gone, so each captures
// its own copy of the row and, for enemies and traps, of the hit flash settings. Capturing by
// reference would leave them dangling.
void EnemyTemplates::Register(const std::string& path) {
    EnemyTable table = EnemyTable::Load(path);
    for (const EnemyTable::Enemy& e : table.enemies)
        engine::Resources::Register(
            "Enemies/" + CustomPool::ToString(e.key),
            [e, hit = table.hitFlash](engine::Transform* parent) { return BuildEnemy(e, hit, parent); });
    for (const EnemyTable::Trap& t : table.traps)
        engine::Resources::Register(
            "Traps/" + CustomPool::ToString(t.key),
            [t, hit = table.hitFlash](engine::Transform* parent) { return BuildTrap(t, hit, parent); });
    for (const EnemyTable::Projectile& p : table.projectiles)
        engine::Resources::Register("Projectiles/" + CustomPool::ToString(p.key),
                                    [p](engine::Transform* parent) { return BuildProjectile(p, parent); });
}

}  // namespace game
