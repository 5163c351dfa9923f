/*
 * Builds the bot's snapshot of the running game for one frame: Look makes a new AutoplaySight,
 * hands it by reference through the See functions, which read live components and fill it in, and
 * returns it by value. The view rectangle is set first, because the physics queries for surfaces,
 * foes, shots and pick-ups search inside it. Hero, skills, world and buttons follow in that order,
 * since later steps read fields that earlier ones stored. Apart from the arrow table, which is
 * loaded once, the functions here keep nothing from one look to the next.
 */
#include "game/session/AutoplaySight.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/CullObject.h"
#include "game/core/PhysicsLayers.h"
#include "game/enemies/BaseEnemy.h"
#include "game/enemies/BossMedusa.h"
#include "game/enemies/BossMedusaRangeAttack.h"
#include "game/enemies/BossSkillProjectile.h"
#include "game/enemies/BossTypeA.h"
#include "game/enemies/EnemyMeleTypeTriggerAttack.h"
#include "game/enemies/EnemyRangeTypeTriggerAttack.h"
#include "game/enemies/EnemyTable.h"
#include "game/enemies/Trap.h"
#include "game/player/InputController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStatusEffect.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kenshin/DominoSkill1.h"
#include "game/skills/kenshin/DominoSkillSystem.h"
#include "game/skills/raven/RavenSkillSystem.h"
#include "game/skills/thor/Char2Skill1.h"
#include "game/skills/thor/Char2SkillSystem.h"
#include "game/skills/worgen/WorgenSkillSystem.h"
#include "game/session/AutoplayPlanner.h"
#include "game/session/PlayerCommands.h"
#include "game/ui/ingame/GamePlayUIController.h"

namespace game {

namespace {

using engine::Collider2D;
using engine::Rect;
using engine::Vec2;
namespace Layer = game::Layer;

// The colliders of the given layers inside the view, left to right.
std::vector<Collider2D*> InView(const Rect& view, uint32_t layers) {
    // The array bounds how many colliders one query can bring back. The slots past n stay null,
    // which is why the copy below stops at n.
    std::array<Collider2D*, AutoplaySight::kCapacity> found{};
    Vec2 centre{view.x + view.w / 2, view.y + view.h / 2};
    int n = engine::Physics2D::OverlapBoxNonAlloc(centre, {view.w, view.h}, 0, found, layers);
    std::vector<Collider2D*> out(found.begin(), found.begin() + n);
    // Colliders with the same left edge keep the order the query gave them. The lists filled from
    // this one inherit the left-to-right order.
    std::stable_sort(out.begin(), out.end(),
                     [](Collider2D* a, Collider2D* b) { return a->bounds().x < b->bounds().x; });
    return out;
}

// The area of a box collider in the world, whether it is switched on or not: a blow is seen coming.
Rect BoxArea(const engine::GameObject* go) {
    const auto* box = go ? go->GetComponent<engine::BoxCollider2D>() : nullptr;
    // A null object or one without a box gives an empty rectangle, so callers can pass an unset
    // hit box straight in.
    if (!box) return {};
    // The offset is local to the collider, so it goes through the transform. The size takes the
    // absolute scale, because a mirrored object has a negative one and would get a negative width:
    // size 2 x 1 at scale (-1.5, 1) becomes 3 x 1, and with its middle at x = 10 it starts at 8.5.
    // Rotation moves the middle, but the rectangle stays upright.
    Vec2 middle = box->transform().TransformPoint(box->offset());
    Vec2 scale = box->transform().lossyScale();
    Vec2 size{box->size().x * std::abs(scale.x), box->size().y * std::abs(scale.y)};
    return {middle.x - size.x / 2, middle.y - size.y / 2, size.x, size.y};
}

// Looks for the fighter's component first, then the boss's; an enemy with neither gets an empty
// reach. BoxArea measures the hit box even between blows.
Rect ReachOf(const engine::GameObject& enemy) {
    if (const auto* fighter = enemy.GetComponent<GameScripts::EnemyMeleTypeTriggerAttack>())
        return BoxArea(fighter->gojMeleAttackCollider.get());
    if (const auto* boss = enemy.GetComponent<GameScripts::BossTypeA>()) return BoxArea(boss->gojMeleAttackCollider.get());
    return {};
}

// Runs before SeeSkills, which may raise protectedFor above the shield's time stored here, and
// before SeeWorld, which uses the velocity for shots that ride with the view.
void SeeHero(AutoplaySight& s, GameScripts::PlayerController& pc) {
    auto* body = pc.GetComponent<engine::BoxCollider2D>();
    // Without a box the hero is taken as 0.6 wide and 1.6 high, centred on his position and
    // standing on it: at (5, 2) he covers x 4.7 to 5.3 and y 2 to 3.6.
    s.hero = body ? body->bounds() : Rect{pc.transform().position().x - 0.3f, pc.transform().position().y, 0.6f, 1.6f};
    s.state = pc.currentState();
    s.grounded = pc.isOnGround;
    s.canDoubleJump = pc.isCanDoubleJump();
    s.jumpPending = pc.jumpRequest().pending();
    s.jumpVelocity = pc.jumpVelocity;
    s.doubleJumpVelocity = pc.doubleJumpVelocity;
    engine::Rigidbody2D* rb = pc.m_Body.get();
    s.velocity = {pc.currentVelocity().x, rb ? rb->velocity().y : 0};
    // The world's gravity has a negative y when it pulls down, so the sign is turned to give a
    // positive acceleration: -10 with a gravity scale of 3 gives 30.
    s.gravity = -engine::Physics2D::gravity().y * (rb ? rb->gravityScale() : 1);
    // A full health of zero would divide by zero; then, as without a health component, the share
    // keeps its default of 1. The cast keeps the division in floats, so 3 of 4 gives 0.75.
    if (auto* health = pc.GetComponent<GameScripts::PlayerHealth>(); health && health->originHealth() > 0)
        s.healthShare = health->currentHealth() / static_cast<float>(health->originHealth());
    if (auto* status = pc.GetComponent<GameScripts::PlayerStatusEffect>()) {
        s.isProtected = status->isProtected();
        s.protectedFor = status->shieldTimeLeft();
    }
}

// The gorgon's beams while she holds them: from the view's left edge to her eyes, as thick as they are drawn.
void SeeBeams(AutoplaySight& s) {
    auto* medusa = GameScripts::BossMedusa::FirstActive();
    // The beam counts only while the range attack is the state machine's current state, and that
    // same state object is the one cast below to read attackTime.
    if (!medusa || !medusa->rangeAttackState || medusa->fsm.currentState != medusa->rangeAttackState.get()) return;
    const engine::LineRenderer* beam = medusa->rangeAttackLazer1.get();
    if (!beam) return;
    auto* attack = static_cast<GameScripts::BossMedusaRangeAttack*>(medusa->rangeAttackState.get());
    Vec2 eyes = beam->transform().position();
    float half = medusa->beamBaseWidth * GameScripts::BossMedusa::kBeamWidthMax / 2;
    // With the view's left edge at -8, the eyes at (6, 2) and half = 0.5, the box starts at (-8,
    // 1.5) and is 14 wide and 1 high. Its velocity is zero, and its id stays 0, so it is not
    // followed between looks.
    s.shots.push_back({{s.view.x, eyes.y - half, eyes.x - s.view.x, 2 * half}, {}, attack->attackTime});
}

// The running view carries the boss shots along, as fast as it follows the hero.
Vec2 Carried(const Collider2D& c, const AutoplaySight& s) {
    const auto* rig = GameScripts::CameraController::instance.get();
    // A shot is carried only as a direct child of the camera rig while the rig follows; otherwise
    // nothing is added to its own velocity.
    if (!rig || !rig->isFollowing || c.transform().parent() != &rig->transform()) return {};
    return {s.velocity.x, 0};
}

}  // namespace

// A boss shot that weaves or homes in flies as its kind does: its speed along its heading, how far it swings and
// how fast it turns are what the kind is known to do; its heading and swing the look reads (AutoplayShotWatch).
std::optional<AutoplayShotFlight> AutoplaySight::FlightOf(const Collider2D& c, Vec2 own, Vec2 carried) {
    using Move = GameScripts::BossSkillProjectile::MoveType;
    const auto* shot = c.gameObject()->GetComponent<GameScripts::BossSkillProjectile>();
    // No flight means the shot goes straight on at the velocity it has, which holds for
    // projectiles of other kinds and for those with no move type.
    if (!shot || shot->moveType == Move::None) return std::nullopt;
    Rect b = c.bounds();
    // The heading comes from the shot's own velocity. The view's share is kept apart in carried,
    // so that it does not bend the heading.
    AutoplayShotFlight f = AutoplayShotFlight::Along({b.x + b.w / 2, b.y + b.h / 2}, own);
    f.carried = carried;
    const auto* cull = c.gameObject()->GetComponent<CullObject>();
    f.groundStops = cull && (cull->cullType & CullObject::DespawnOnTrigger);
    if (shot->moveType == Move::AutoTarget) f.turn = shot->anglePerSecond;
    // A weave needs both a swing speed and a swing time above zero. Its forward speed is then the
    // kind's startSpeed, since the velocity seen now may hold part of the swing.
    if (shot->pingPongMove && shot->pingPongSpeed > 0 && shot->pingPongDuration > 0) {
        f.speed = shot->startSpeed;
        f.weaveSpeed = shot->pingPongSpeed;
        f.weaveHalfPeriod = shot->pingPongDuration;
        f.weaveUp = shot->moveType == Move::Straight;
    }
    return f;
}

namespace {

void SeeShots(AutoplaySight& s) {
    for (Collider2D* c : InView(s.view, 1u << Layer::Projectile)) {
        engine::Rigidbody2D* rb = c->attachedRigidbody();
        Vec2 own = rb ? rb->velocity() : Vec2{};
        Vec2 carried = Carried(*c, s);
        // The stored velocity is the one in the world: a shot flying at -6 in a view carried along
        // at 5 moves at -1. The object's address serves as the id, so two looks at the same live
        // object give the same number.
        s.shots.push_back({c->bounds(), own + carried, 0, AutoplaySight::FlightOf(*c, own, carried),
                           reinterpret_cast<uintptr_t>(c->gameObject())});
    }
}

// The arrows the kinds of archers loose, as they are known to fly: read once from the enemies' content.
const GameScripts::EnemyTable::Projectile* KnownArrow(CustomPool::PoolKey key) {
    // A function-local static is loaded on the first call and kept, so later looks do not read the
    // content again.
    static const GameScripts::EnemyTable table = GameScripts::EnemyTable::Load();
    return table.FindProjectile(key);
}

// When the archer's string lets go, seconds into its attack: the attack's event, as its pose shows it.
std::optional<float> LooseTime(const engine::anim::Animation& attack, const std::string& event) {
    // The first event of that name decides. If there is none, SeeArcher leaves the archer out, as
    // it could not tell when the arrow leaves.
    for (const auto& e : attack.events)
        if (e.Name() == event) return e.time;
    return std::nullopt;
}

// An archer drawing shows how far its draw has come; one whose arrow is gone rests beyond the look-ahead, for its
// kind's pause after the attack's end.
void SeeArcher(AutoplaySight& s, GameScripts::EnemyRangeTypeTriggerAttack& archer) {
    using State = GameScripts::EnemyTypeTriggerAttack::TriggerAttackEnemyState;
    const auto* arrow = KnownArrow(archer.poolKeySpawnDamageObject);
    engine::anim::SkeletonAnimation* rig = archer.skeletonAnimation.get();
    engine::anim::Skeleton* skeleton = rig ? rig->skeleton() : nullptr;
    const engine::GameObject* point = archer.spawnDameObjectPoint.get();
    if (!arrow || !skeleton || !point || archer.isWaiting()) return;
    const engine::anim::Animation* attack = skeleton->Data().FindAnimation(archer.attackAnimationName);
    std::optional<float> loose = attack ? LooseTime(*attack, archer.eventAttack) : std::nullopt;
    if (!loose) return;
    // The draw is the event's time plus half of _delayCheckTargetTime: an event at 0.5 s and a
    // delay of 0.2 s give 0.6 s.
    AutoplaySight::Archer seen{.shotPoint = point->transform().position(),
                               .range = archer.detectRange,
                               .draw = *loose + GameScripts::EnemyRangeTypeTriggerAttack::_delayCheckTargetTime / 2,
                               .arrowVelocity = arrow->velocity,
                               .arrowSize = arrow->body.size};
    if (archer.currentState() == State::Attacking) {
        const engine::anim::TrackEntry* drawing = rig->AnimationState()->GetCurrent(0);
        // Track 0 may still hold another animation when the state is already Attacking; the draw
        // then counts from its start.
        float into = drawing && &drawing->GetAnimation() == attack ? drawing->TrackTime() : 0;
        // With the event at 0.5 s and 0.2 s played, the arrow leaves in 0.3 s. Once it is gone,
        // the rest of the animation plus delayAttack is the pause: 1 s long, 0.6 s played and a
        // delay of 1 s leave 1.4 s. An archer pausing longer than the planner looks ahead is
        // dropped; otherwise loosesIn stays at -1 and it counts as ready to shoot on sight.
        if (into < *loose) seen.loosesIn = *loose - into;
        else if (attack->duration - into + archer.delayAttack > AutoplayPlanner::kHorizon * AutoplayPlanner::kStep)
            return;
    } else if (archer.currentState() != State::Idle) {
        return;
    }
    s.archers.push_back(seen);
}

void SeeWorld(AutoplaySight& s) {
    for (Collider2D* c : InView(s.view, (1u << Layer::Ground) | (1u << Layer::Platform))) {
        Rect b = c->bounds();
        // A surface is kept as its span and the height of its upper edge, which is the box's y
        // plus its height because y points up.
        s.surfaces.push_back({b.x, b.x + b.w, b.y + b.h});
    }
    for (Collider2D* c : InView(s.view, 1u << Layer::Enemy)) {
        auto* enemy = c->gameObject()->GetComponent<GameScripts::BaseEnemy>();
        // A dead enemy can still have its collider in the view, so health is checked before it is
        // listed.
        if (!enemy || !enemy->health || enemy->health->isDead()) continue;
        bool trap = dynamic_cast<GameScripts::Trap*>(enemy) != nullptr;
        s.foes.push_back({c->bounds(), enemy->health->currentHealth(), trap, ReachOf(*c->gameObject())});
        // An archer is listed twice: as a foe with a body, and as an archer if its next arrow
        // matters.
        if (auto* archer = dynamic_cast<GameScripts::EnemyRangeTypeTriggerAttack*>(enemy)) SeeArcher(s, *archer);
    }
    SeeShots(s);
    for (Collider2D* c : InView(s.view, 1u << Layer::Item)) s.pickups.push_back(c->bounds());
    for (Collider2D* c : InView(s.view, 1u << Layer::SoulBox)) s.heals.push_back(c->bounds());
    // Beams go in after the sorted shots, so the shots list as a whole is not ordered by left
    // edge.
    SeeBeams(s);
}

// A hit box as it stands in the world, switched on or not: it is a box collider on its own object.
std::optional<Rect> HitBoxArea(const engine::GameObject* hitBox) {
    const auto* box = hitBox ? hitBox->GetComponent<engine::BoxCollider2D>() : nullptr;
    // A missing hit box gives no value instead of an empty rectangle, so that add in SeeStrikes
    // puts nothing on the list.
    if (!box) return std::nullopt;
    Vec2 centre = hitBox->transform().position() + box->offset();
    return Rect{centre.x - box->size().x / 2, centre.y - box->size().y / 2, box->size().x, box->size().y};
}

// The swing's own reach is the bot's to judge; the kits that strike elsewhere when it is pressed say where.
void SeeStrikes(AutoplaySight& s, const GameScripts::SkillSystem& skills) {
    auto add = [&s](std::optional<Rect> area, bool traps) {
        if (area) s.strikeAreas.push_back({*area, traps});
    };
    // SeeSkills must have set skillRidesAttack before this is read.
    if (s.skillRidesAttack) {
        if (const auto* thor = dynamic_cast<const GameScripts::Char2SkillSystem*>(&skills); thor && thor->skill1) {
            const GameScripts::Char2Skill1& chain = *thor->skill1;
            // The chain searches around the middle of the view, not around the hero. With the
            // middle at (8, 4.5), an offset of (2, 0) and a size of 10 x 6, the area starts at (5,
            // 1.5).
            Vec2 centre = Vec2{s.view.x + s.view.w / 2, s.view.y + s.view.h / 2} + chain.detectOffet;
            add(Rect{centre.x - chain.detectSize.x / 2, centre.y - chain.detectSize.y / 2, chain.detectSize.x,
                     chain.detectSize.y},
                false);
        } else if (const auto* raven = dynamic_cast<const GameScripts::RavenSkillSystem*>(&skills)) {
            add(HitBoxArea(raven->gojTideAttackCollider.get()), true);
        } else if (const auto* worgen = dynamic_cast<const GameScripts::WorgenSkillSystem*>(&skills)) {
            add(HitBoxArea(worgen->gojSkill1AttackCollider.get()), true);
        }
    }
    // The clone is looked at apart from skillRidesAttack, as it repeats the hero's blow whatever
    // the trigger type. Both skill 1 and the clone itself must have time left.
    if (const auto* kenshin = dynamic_cast<const GameScripts::DominoSkillSystem*>(&skills);
        kenshin && skills.skill1Duration() > 0)
        if (const GameScripts::DominoSkill1* clone = kenshin->clone(); clone && clone->currentDuration() > 0) {
            s.cloneEchoes = true;
            add(HitBoxArea(clone->baseAttackCollider.get()), true);
        }
}

void SeeSkills(AutoplaySight& s, GameScripts::PlayerController& pc) {
    auto* skills = pc.GetComponent<GameScripts::SkillSystem>();
    if (!skills || !skills->skillData) return;
    constexpr auto kRides = GameScripts::SkillInfo::TriggerType::TriggerByBaseAttack;
    const GameScripts::SkillData& data = *skills->skillData;
    s.skillRidesAttack = (skills->skill1Duration() > 0 && data.skill1.triggerType == kRides) ||
                         (skills->skill2Duration() > 0 && data.skill2.triggerType == kRides);
    s.protects = {data.skill1.invincibleDuringUse, data.skill2.invincibleDuringUse};
    s.swing = BoxArea(skills->baseAttackCollider.get());
    s.skillRunning = {skills->skill1Duration() > 0, skills->skill2Duration() > 0};
    // Protections overlap and do not add up, so the longest counts: a shield of 2 s and a skill
    // with 3 s left protect for 3 s. A skill that is not running has no time left and changes
    // nothing.
    if (data.skill1.invincibleDuringUse) s.protectedFor = std::max(s.protectedFor, skills->skill1Duration());
    if (data.skill2.invincibleDuringUse) s.protectedFor = std::max(s.protectedFor, skills->skill2Duration());
    SeeStrikes(s, *skills);
}

void SeeButtons(AutoplaySight& s) {
    auto* ui = GameScripts::GamePlayUIController::instance.get();
    GameScripts::PanelGamePlay* panel = ui ? ui->pnlGamePlay.get() : nullptr;
    // Without the panel, ready and bonus keep their defaults of false, so no button looks
    // pressable.
    if (!panel) return;
    const engine::Button* actions[] = {panel->btBaseAttack.get(), panel->btSkill1.get(), panel->btSkill2.get()};
    for (size_t i = 0; i < 3; ++i) s.ready[i] = actions[i] && actions[i]->IsInteractable();
    const PlayerCommand bonuses[] = {PlayerCommand::HealthBonus, PlayerCommand::MagnetBonus,
                                     PlayerCommand::ShieldBonus};
    for (size_t i = 0; i < 3; ++i) s.bonus[i] = PlayerCommands::BonusShown(bonuses[i]);
}

}  // namespace

AutoplaySight AutoplaySight::Look() {
    AutoplaySight s;
    auto* run = GameScripts::GameController::instance.get();
    GameScripts::PlayerController* pc = GameScripts::PlayerController::OfRun();
    engine::Camera* cam = engine::Camera::main();
    // An early return hands back the defaults with playing still false; the other fields then say
    // nothing about the game.
    if (!pc || !cam || !pc->gameObject()->activeInHierarchy() || run->isPlayerDie()) return s;
    if (pc->currentState() == GameScripts::PlayerState::Death) return s;
    s.playing = true;
    s.canControl = pc->CanControlMove();
    Vec2 c = cam->transform().position();
    // The camera's halfWidth and orthographicSize are half extents: a camera at (10, 0) with 8 and
    // 4.5 sees x from 2 to 18 and y from -4.5 to 4.5.
    s.view = {c.x - cam->halfWidth(), c.y - cam->orthographicSize, 2 * cam->halfWidth(), 2 * cam->orthographicSize};
    s.screenMiddle = {static_cast<float>(cam->pixelWidth()) / 2, static_cast<float>(cam->pixelHeight()) / 2};
    SeeHero(s, *pc);
    SeeSkills(s, *pc);
    SeeWorld(s);
    SeeButtons(s);
    return s;
}

}  // namespace game
