/*
 * Turns the entries of the boss table into builders for bosses, their shots and their burst
 * effects. Register loads the table once and stores one builder per entry; the objects are made
 * later, when a builder is called. BuildBoss assembles the parts every boss has, then BuildCommon
 * copies the shared settings and BuildKind adds what depends on the concrete class. BuildShot
 * makes either a plain shot or a barrage orb and gives both the same movement settings.
 */
#include "game/scenes/bosses/BossTemplates.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/BossSound.h"
#include "game/audio/SoundSets.h"
#include "game/core/CullPoolObject.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/SortingLayers.h"
#include "game/enemies/BossHorseMan.h"
#include "game/enemies/BossLilith.h"
#include "game/enemies/BossLilithSkill1.h"
#include "game/enemies/BossMedusa.h"
#include "game/enemies/BossSlender.h"
#include "game/enemies/BossSkillProjectile.h"
#include "game/enemies/EnemyHealth.h"
#include "game/player/SendTriggerDamageMessage.h"
#include "game/run/BossKinds.h"
#include "game/scenes/EffectTemplates.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/TemplateParts.h"

namespace game {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec2;
using GameScripts::BossTable;

namespace {

constexpr const char* kBeamLayer = "projectiles";  // the sorting layer of the ninja's shuriken trails too
constexpr engine::Rect kBossBounds{-3, -0.5f, 6, 5};

// Attaches the concrete boss class but returns it as the base, so BuildBoss can wire every kind
// alike; BuildKind finds the concrete class again by dynamic_cast.
GameScripts::BaseBoss* AddKind(GameObject* go, BossTable::Kind kind) {
    switch (kind) {
    case BossTable::Kind::HorseMan: return go->AddComponent<GameScripts::BossHorseMan>();
    case BossTable::Kind::Medusa: return go->AddComponent<GameScripts::BossMedusa>();
    case BossTable::Kind::Slender: return go->AddComponent<GameScripts::BossSlender>();
    case BossTable::Kind::Lilith: return go->AddComponent<GameScripts::BossLilith>();
    }
    return nullptr;
}

// One set name is read twice: its default clip list, and the list stored in the same set under
// "listClipSkillAttack".
BossSound* AddSounds(GameObject* go, const std::string& set) {
    auto* sound = go->AddComponent<BossSound>();
    sound->listAudio = SoundSets::Clips(set);
    sound->listClipSkillAttack = SoundSets::Clips(set, "listClipSkillAttack");
    return sound;
}

// The soul leaving the dying boss: a slow stream of wisps rising from its body.
ParticleSystem* AddSoulEscape(GameObject* go, const BossTable::Boss& b) {
    // The emitter sits on a child at the body's offset, so the wisps rise from the body and not
    // from the boss's origin.
    GameObject* holder = TemplateParts::Child(go, "SoulEscape", b.body.offset, game::Layer::Effect);
    auto* p = holder->AddComponent<ParticleSystem>(60);
    // The stream stays off until it is started through the boss's ptsSoulEscape; from then on it
    // loops until stopped.
    p->playOnAwake = false;
    p->looping = true;
    // At 24 a second and at most 1.4 seconds of life, about 34 wisps are alive at once.
    p->rateOverTime = 24;
    p->startLifetime = {0.8f, 1.4f};
    p->shape = engine::EmitShape::Circle;
    // Scales with the boss: a body 2 units wide gives a radius of 0.6.
    p->radius = b.body.size.x * 0.3f;
    p->direction = 90;
    p->startSpeed = {1, 2.2f};
    p->startSize = {0.08f, 0.18f};
    p->startColorMin = b.soul;
    p->startColorMax = engine::Color::White();
    p->blendMode = engine::BlendMode::Additive;
    // In world space, wisps already emitted keep their own path when the boss moves.
    p->simulationSpace = engine::SimulationSpace::World;
    p->colorOverLifetime.keys = {{0, engine::Color::White()}, {1, engine::Color::White().WithAlpha(0)}};
    game::SortingLayers::Set(*p, "effects");
    return p;
}

// Fills in what BaseBoss itself holds, so it works for every kind and needs no cast. The blood
// emitter is a child at the body's offset, recoloured from the table after AddBlood has set it up;
// the order matters, since colours set earlier could be overwritten.
void BuildCommon(GameObject* go, GameScripts::BaseBoss& boss, const BossTable::Boss& b) {
    boss.rangeOffsetIdlePosX = b.rangeOffsetIdlePosX;
    boss.rangeOffsetIdlePosY = b.rangeOffsetIdlePosY;
    boss.offsetSpawnPos = b.offsetSpawnPos;
    boss.rangeIdleTime = b.rangeIdleTime;
    boss.rangeWaitNextAttackTime = b.rangeWaitNextAttackTime;
    boss.meleAttackOffsetX = b.meleAttackOffset.x;
    boss.meleAttackOffsetY = b.meleAttackOffset.y;
    boss.moveSpeed = b.moveSpeed;
    GameObject* blood = TemplateParts::Child(go, "Blood", b.body.offset, game::Layer::Effect);
    ParticleSystem* drops = EffectTemplates::AddBlood(blood, 14);
    drops->startColorMin = b.blood;
    drops->startColorMax = b.blood.Shade(1.3f);
    boss.efxBloodHurt = drops;
}

// Equips a BossTypeA with its melee box, shot point, soul stream and death effect. The melee box
// is a child of its own because it needs the projectile layer while the boss stays on the enemy
// layer, and because its trigger must not be mixed up with the body's.
void BuildTypeA(GameObject* go, GameScripts::BossTypeA& boss, const BossTable::Boss& b) {
    GameObject* box = TemplateParts::Child(go, "MeleHitBox", {}, game::Layer::Projectile);
    EnemyTemplates::AddTrigger(box, b.meleHitBox);
    // The damage sender sits on the box, next to the trigger it reports for, so a touch of the
    // boss's body does not go through it.
    auto* damage = box->AddComponent<GameScripts::SendTriggerDamageMessage>();
    damage->messageName = GameScripts::DamageMessageType::PlayerTakenDamage;
    damage->damage = b.meleDamage;
    boss.gojMeleAttackCollider = box;
    boss.meleAttackDuration = b.meleAttackDuration;
    boss.offsetRangeAttackPosY = b.offsetRangeAttackPosY;
    boss.damageObjectSpawnPoint = TemplateParts::Child(go, "ShotPoint", b.shotPoint, game::Layer::Default);
    boss.ptsSoulEscape = AddSoulEscape(go, b);
    boss.deathEffectKey = b.deathEffect;
    boss.deathEffectLift = b.deathEffectLift;
}

// Makes a two-point line but leaves the positions and width to whoever drives the beam; only
// colour, blending and sorting are settled here.
engine::LineRenderer* AddBeam(GameObject* go, const char* name, Vec2 at, engine::Color colour) {
    auto* line = TemplateParts::Child(go, name, at, game::Layer::Effect)->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    // The keys run along the line: the colour shaded by 1.4 at the first point, the plain colour
    // at 70 percent of the length, and the colour at alpha 0.3 at the last point.
    line->colorGradient.keys = {{0, colour.Shade(1.4f)}, {0.7f, colour}, {1, colour.WithAlpha(0.3f)}};
    line->blendMode = engine::BlendMode::Additive;
    game::SortingLayers::Set(*line, kBeamLayer);
    return line;
}

// Gives Medusa two beams, each starting at its own table point, plus the beam timings and damage.
// Both beams share one colour and one base width.
void BuildMedusa(GameObject* go, GameScripts::BossMedusa& boss, const BossTable::Boss& b) {
    boss.rangeAttackLazer1 = AddBeam(go, "Beam1", b.beamPoints[0], b.beamColour);
    boss.rangeAttackLazer2 = AddBeam(go, "Beam2", b.beamPoints[1], b.beamColour);
    boss.beamBaseWidth = b.beamWidth;
    boss.rangeAttackTime = b.rangeAttackTime;
    boss.rangeAttackDelayDmg = b.rangeAttackDelayDmg;
    boss.rangeAttackDmg = b.rangeAttackDmg;
    // One spark emitter serves both beams; it is merely created at the first beam's point.
    GameObject* spark = TemplateParts::Child(go, "BeamHit", b.beamPoints[0], game::Layer::Effect);
    ParticleSystem* p = EffectTemplates::AddCollectSparkle(spark);
    // These lines turn the collect sparkle into a steady stream of 30 a second that waits to be
    // started. They must follow AddCollectSparkle, whose own settings they replace; whatever is
    // not named here stays as that helper left it.
    p->playOnAwake = false;
    p->looping = true;
    p->rateOverTime = 30;
    p->startColorMin = b.beamColour;
    p->simulationSpace = engine::SimulationSpace::World;
    boss.efxHitPlayer = p;
}

// The tests are independent, not an else-if chain: a class that is both a BossTypeA and one of the
// named kinds gets both sets of parts. A new kind with settings of its own needs a line here as
// well as a case in AddKind.
void BuildKind(GameObject* go, GameScripts::BaseBoss& boss, const BossTable::Boss& b) {
    if (auto* typeA = dynamic_cast<GameScripts::BossTypeA*>(&boss)) BuildTypeA(go, *typeA, b);
    if (auto* medusa = dynamic_cast<GameScripts::BossMedusa*>(&boss)) BuildMedusa(go, *medusa, b);
    if (auto* slender = dynamic_cast<GameScripts::BossSlender*>(&boss)) slender->numberRangeAttack = b.numberRangeAttack;
    if (auto* lilith = dynamic_cast<GameScripts::BossLilith*>(&boss)) {
        lilith->damageObjectSpawnPoint = TemplateParts::Child(go, "ShotPoint", b.shotPoint, game::Layer::Default);
        lilith->listRangeOffsetXAttackSkill1 = b.listRangeOffsetXAttackSkill1;
    }
}

ParticleSystem* AddBurst(GameObject* go, const BossTable::Effect& e) {
    // The argument grows with the burst, leaving 8 above the count in the table.
    auto* p = go->AddComponent<ParticleSystem>(e.count + 8);
    p->looping = false;
    p->duration = e.lifetime;
    // With no steady rate, the burst at time 0 is the only source of particles.
    p->rateOverTime = 0;
    p->bursts = {{0, e.count, 1, 0.1f}};
    // A lifetime of 0.8 gives particles living 0.4 to 0.8 seconds, so none outlasts the lifetime
    // that Register also hands to RegisterPooled.
    p->startLifetime = {e.lifetime * 0.5f, e.lifetime};
    p->shape = engine::EmitShape::Circle;
    p->radius = e.radius;
    p->radial = true;
    // A table speed of 5 spreads the particles between 2 and 5, which fills the burst instead of
    // drawing a thin ring.
    p->startSpeed = {e.speed * 0.4f, e.speed};
    p->startSize = {0.08f, 0.22f};
    p->startColorMin = e.colourA;
    p->startColorMax = e.colourB;
    p->drag = 2;
    p->blendMode = engine::BlendMode::Additive;
    p->simulationSpace = engine::SimulationSpace::World;
    p->sizeOverLifetime.keys = {{0, 1}, {1, 0.3f}};
    p->colorOverLifetime.keys = {{0, engine::Color::White()}, {1, engine::Color::White().WithAlpha(0)}};
    game::SortingLayers::Set(*p, "effects");
    return p;
}

// Translates case by case instead of casting, so the table's enum and the component's enum need
// not share numbering. A new move kind needs a case here, or the shot keeps the component's
// default.
void SetMove(GameScripts::BossSkillProjectile& shot, BossTable::MoveKind move) {
    using Move = GameScripts::BossSkillProjectile::MoveType;
    switch (move) {
    case BossTable::MoveKind::Straight: shot.moveType = Move::Straight; return;
    case BossTable::MoveKind::StraightTarget: shot.moveType = Move::StraightTarget; return;
    case BossTable::MoveKind::AutoTarget: shot.moveType = Move::AutoTarget; return;
    }
}

// A plain boss shot hurts the hero through its damage sender and leaves on a hit or behind the view.
void AddHeroDamage(GameObject* go, const BossTable::Shot& s) {
    auto* damage = go->AddComponent<GameScripts::SendTriggerDamageMessage>();
    damage->messageName = GameScripts::DamageMessageType::PlayerTakenDamage;
    damage->damage = s.damage;
    auto* cull = go->AddComponent<CullPoolObject>();
    cull->cullType = CullObject::DespawnOnTrigger | CullObject::DespawnOnOutOfLeftScreen;
    cull->cullOffsetX = s.cullOffsetX;
    // Pool and key tell the culling component where the shot goes home; the key is also the one
    // its builder is registered under.
    cull->poolName = CustomPool::PoolName::PoolEnemy;
    cull->poolKey = s.key;
}

}  // namespace

// Builds the whole boss under `parent`. The order matters: health, sounds and rig come first
// because the boss component is given pointers to them, and BuildCommon and BuildKind need the
// boss component.
GameObject* BossTemplates::BuildBoss(const BossTable::Boss& b, engine::Transform* parent) {
    GameObject* go = GameObject::Create(b.name, parent);
    go->layer = game::Layer::Enemy;
    EnemyTemplates::AddTrigger(go, b.body);
    auto* health = go->AddComponent<GameScripts::EnemyHealth>();
    health->health = b.health;
    BossSound* sound = AddSounds(go, b.soundSet);
    engine::anim::SkeletonAnimation* rig = EnemyTemplates::AddRig(go, b.rig, "enemies", true);
    // Has to follow AddRig, which puts the skeleton renderer on the object.
    go->GetComponent<engine::anim::SkeletonRenderer>()->localBounds = kBossBounds;
    GameScripts::BaseBoss* boss = AddKind(go, b.kind);
    boss->health = health;
    boss->soundPlay = sound;
    boss->skeletonAnimation = rig;
    // The link runs both ways: the boss holds its health, and the health reports to its boss.
    health->baseEnemy = boss;
    BuildCommon(go, *boss, b);
    BuildKind(go, *boss, b);
    EnemyTemplates::AddHitFlash(go, health, rig, b.body, {});
    return go;
}

// Builds a shot named after its pool key.
GameObject* BossTemplates::BuildShot(const BossTable::Shot& s, engine::Transform* parent) {
    GameObject* go = GameObject::Create(CustomPool::ToString(s.key), parent);
    go->layer = game::Layer::Projectile;
    // A kinematic body takes part in triggers but is not pushed by gravity or forces, so the
    // movement settings below alone decide its path.
    go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    EnemyTemplates::AddTrigger(go, s.body);
    GameScripts::BossSkillProjectile* shot = nullptr;
    // The barrage orb carries damage, pool and cull reach in its own fields, so it skips
    // AddHeroDamage and gets neither the damage sender nor the culling component. Both branches
    // leave `shot` set, so the settings below apply to either class.
    if (s.barrage) {
        auto* orb = go->AddComponent<GameScripts::BossLilithSkill1>();
        orb->damage = s.damage;
        orb->poolName = CustomPool::PoolName::PoolEnemy;
        orb->poolKey = s.key;
        orb->cullOffsetX = s.cullOffsetX;
        shot = orb;
    } else {
        shot = go->AddComponent<GameScripts::BossSkillProjectile>();
        AddHeroDamage(go, s);
    }
    SetMove(*shot, s.move);
    shot->startSpeed = s.speed;
    shot->angularVelocity = s.spin;
    shot->pingPongMove = s.weave;
    shot->pingPongSpeed = s.weaveSpeed;
    shot->pingPongDuration = s.weaveDuration;
    shot->poolKeyColEfx = s.contactEffect;
    EnemyTemplates::AddRig(go, s.rig, "projectiles", true);
    return go;
}

void BossTemplates::Register(const std::string& path, const std::optional<std::string>& everyBoss) {
    BossTable table = BossTable::Load(path);
    // Points into `table`, so it is valid only while Register runs.
    const BossTable::Boss* stand = everyBoss ? table.Find(*everyBoss) : nullptr;
    if (everyBoss && !stand) engine::Log::Error("--boss: no boss named {} in {}", *everyBoss, path);
    // Each builder captures a copy of its entry, since `table` is gone by the time the builder is
    // called. With `everyBoss` set to "Medusa", the name "HorseMan" still exists but builds
    // Medusa.
    for (const BossTable::Boss& b : table.bosses)
        GameScripts::BossKinds::Register(b.name, [b = stand ? *stand : b](engine::Transform* parent) {
            return BuildBoss(b, parent);
        });
    // The shot entry is copied into its builder for the same reason.
    for (const BossTable::Shot& s : table.shots)
        engine::Resources::Register("Projectiles/" + CustomPool::ToString(s.key),
                                    [s](engine::Transform* parent) { return BuildShot(s, parent); });
    for (const BossTable::Effect& e : table.effects)
        EffectTemplates::RegisterPooled(e.key, e.lifetime, [e](GameObject* go) { return AddBurst(go, e); });
}

}  // namespace game
