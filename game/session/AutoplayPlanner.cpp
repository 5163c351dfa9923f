#include "game/session/AutoplayPlanner.h"

#include <cmath>

namespace game {

namespace {

using engine::Rect;
using GameScripts::PlayerState;

constexpr float kTrapCost = 100;
constexpr float kShotCost = 100;
constexpr float kFoeCost = 40;
constexpr float kWeakFoeCost = 4;  // one hit kills it and the attack is ready
constexpr float kPickupPay = 2;
constexpr float kTapCost = 1;
constexpr float kFoeReachBehind = 1.3f;  // melee enemies strike this far in front of them (toward the hero)
constexpr float kSurfaceSnap = 0.06f;
// In the air the hero's forward move carries his vertical speed too, on top of the body's own motion, so he
// rises and falls twice as far as the body's velocity alone would take him.
constexpr float kVerticalMoveFactor = 2;

struct Flight {
    float x = 0, feet = 0, vy = 0;  // x: the middle of the body
    bool airborne = false;
    bool doubleLeft = false;
    const AutoplaySight::Surface* support = nullptr;
};

const AutoplaySight::Surface* SurfaceUnder(const AutoplaySight& s, float x, float feet, float halfWidth) {
    const AutoplaySight::Surface* best = nullptr;
    for (const auto& surface : s.surfaces)
        if (std::abs(surface.top - feet) < kSurfaceSnap && x + halfWidth * 0.5f >= surface.left &&
            x - halfWidth * 0.5f <= surface.right && (!best || surface.top > best->top))
            best = &surface;
    return best;
}

// One step: runs along the support, falls off its end, or flies and lands on the first top crossed going down.
void Advance(const AutoplaySight& s, Flight& f, float halfWidth) {
    float nx = f.x + s.velocity.x * AutoplayPlanner::kStep;
    if (!f.airborne) {
        f.x = nx;
        f.support = SurfaceUnder(s, f.x, f.feet, halfWidth);
        if (!f.support) f.airborne = true, f.vy = 0;
        return;
    }
    f.vy -= s.gravity * AutoplayPlanner::kStep;
    float ny = f.feet + kVerticalMoveFactor * f.vy * AutoplayPlanner::kStep;
    if (f.vy <= 0)
        for (const auto& surface : s.surfaces)
            if (surface.top <= f.feet + 0.01f && surface.top >= ny && nx + halfWidth * 0.5f >= surface.left &&
                nx - halfWidth * 0.5f <= surface.right) {
                ny = surface.top;
                f.airborne = false;
                f.vy = 0;
                f.doubleLeft = true;
                f.support = &surface;
                break;
            }
    f.x = nx;
    f.feet = ny;
}

Rect Shrunk(Rect r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

Rect Danger(const AutoplaySight::Foe& foe) {
    if (foe.trap) return foe.body;
    return {foe.body.x - kFoeReachBehind, foe.body.y - 0.1f, foe.body.w + kFoeReachBehind + 0.2f, foe.body.h + 0.4f};
}

struct Meetings {
    std::vector<bool> foes, shots, pickups;
};

float Meet(const AutoplaySight& s, const Rect& body, float t, Meetings& met) {
    float score = 0;
    for (size_t i = 0; i < s.foes.size(); ++i) {
        const auto& foe = s.foes[i];
        if (met.foes[i] || !body.Overlaps(Danger(foe))) continue;
        met.foes[i] = true;
        bool weak = foe.health <= 1 && s.ready[0];
        score -= foe.trap ? kTrapCost : (weak ? kWeakFoeCost : kFoeCost);
    }
    for (size_t i = 0; i < s.shots.size(); ++i) {
        const auto& shot = s.shots[i];
        Rect at{shot.box.x + shot.velocity.x * t, shot.box.y + shot.velocity.y * t, shot.box.w, shot.box.h};
        if (met.shots[i] || !body.Overlaps(at)) continue;
        met.shots[i] = true;
        score -= kShotCost;
    }
    for (size_t i = 0; i < s.pickups.size(); ++i)
        if (!met.pickups[i] && body.Overlaps(s.pickups[i])) met.pickups[i] = true, score += kPickupPay;
    return score;
}

bool Grounded(const AutoplaySight& s) { return s.grounded && s.state == PlayerState::Run; }

bool MayDoubleJump(const AutoplaySight& s) {
    return s.canDoubleJump && (s.state == PlayerState::Jump || s.state == PlayerState::Fall);
}

}  // namespace

std::vector<AutoplayPlanner::Plan> AutoplayPlanner::Candidates(const AutoplaySight& s) {
    std::vector<Plan> plans{Plan{}};
    if (Grounded(s)) {
        for (int jump : {0, 2, 4, 6, 9, 12}) {
            plans.push_back({jump, kNever});
            for (int later : {5, 8, 11, 14}) plans.push_back({jump, jump + later});
        }
    } else if (MayDoubleJump(s)) {
        for (int d : {0, 2, 4, 6, 9, 12, 15}) plans.push_back({kNever, d});
    }
    return plans;
}

AutoplayPlanner::Outcome AutoplayPlanner::Score(const AutoplaySight& s, const Plan& plan) {
    Outcome out{plan};
    float halfWidth = s.hero.w / 2;
    Flight f{s.hero.x + halfWidth, s.hero.y, s.velocity.y, !Grounded(s), MayDoubleJump(s) || Grounded(s)};
    if (!f.airborne) f.support = SurfaceUnder(s, f.x, f.feet, halfWidth);
    Meetings met{std::vector<bool>(s.foes.size()), std::vector<bool>(s.shots.size()),
                 std::vector<bool>(s.pickups.size())};
    if (plan.jumpAt != kNever) out.score -= kTapCost;
    if (plan.doubleAt != kNever) out.score -= kTapCost;
    for (int step = 0; step < kHorizon; ++step) {
        if (step == plan.jumpAt && !f.airborne) f.airborne = true, f.vy = s.jumpVelocity;
        if (step == plan.doubleAt && f.airborne && f.doubleLeft) f.doubleLeft = false, f.vy = s.doubleJumpVelocity;
        Advance(s, f, halfWidth);
        Rect body = Shrunk({f.x - halfWidth, f.feet, s.hero.w, s.hero.h}, 0.05f);
        out.score += Meet(s, body, static_cast<float>(step + 1) * kStep, met);
    }
    return out;
}

AutoplayPlanner::Outcome AutoplayPlanner::Best(const AutoplaySight& s) {
    Outcome best;
    bool first = true;
    for (const Plan& plan : Candidates(s)) {
        Outcome o = Score(s, plan);
        if (first || o.score > best.score) best = o, first = false;
    }
    return best;
}

bool AutoplayPlanner::TapNow(const AutoplaySight& s) {
    if (!s.playing || !s.canControl || s.jumpPending || s.velocity.x <= 0) return false;
    if (!Grounded(s) && !MayDoubleJump(s)) return false;
    Plan p = Best(s).plan;
    return p.jumpAt == 0 || (p.jumpAt == kNever && p.doubleAt == 0);
}

}  // namespace game
