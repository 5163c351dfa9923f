#include "game/session/AutoplayPlanner.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "game/session/AutoplayArrows.h"
#include "game/skills/SkillSystem.h"

namespace game {

namespace {

using engine::Rect;
using GameScripts::PlayerState;

constexpr float kTrapCost = 100;
constexpr float kFoeCost = 40;
constexpr float kWeakFoeCost = 4;  // one hit kills it and the attack is ready
constexpr float kPickupPay = 2;
constexpr float kHealPay = 60;   // times the share of health missing: a soul box heals
constexpr float kBeamCost = 12;  // per step in a beam: it hurts in ticks, so every step out of it counts
constexpr float kTapCost = 1;
constexpr float kFoeReachBehind = 1.3f;  // melee enemies strike this far in front of them (toward the hero)
constexpr float kSurfaceSnap = 0.06f;
constexpr float kProbeHalfWidth = 0.05f;  // the hero stands while the middle of his feet is over a surface
constexpr float kProbeReach = 0.2f;       // ... and feels the ground below his feet this far
// Traps are given room: the body moves between two looks, and a grazed trap hurts as much as a full hit.
constexpr float kTrapMargin = 0.25f;
constexpr float kBlowMargin = 0.1f;  // around a fighter's hit box, for the same reason
constexpr float kShotMargin = 0.15f;  // around a shot: a path that only just clears it is a gamble
constexpr float kGroundSkin = 0.3f;  // a shot that ends on the ground ends once this deep in it
// When a jump may start, and how long after it the double jump may come: dense where the choice is close.
constexpr int kJumpSteps[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 17, 20};
constexpr int kDoubleDelays[] = {3, 5, 7, 9, 11, 13, 15, 18, 21, 24};
// In the air the hero's forward move carries his vertical speed too, on top of the body's own motion, so he
// rises and falls twice as far as the body's velocity alone would take him; not while his probe still feels
// the ground he left.
constexpr float kVerticalMoveFactor = 2;

struct Flight {
    float x = 0, feet = 0, vy = 0;  // x: the middle of the body
    float groundTop = -1e9f;        // the top of the surface he last stood on
    bool airborne = false;
    bool doubleLeft = false;
    const AutoplaySight::Surface* support = nullptr;
};

const AutoplaySight::Surface* SurfaceUnder(const AutoplaySight& s, float x, float feet) {
    const AutoplaySight::Surface* best = nullptr;
    for (const auto& surface : s.surfaces)
        if (std::abs(surface.top - feet) < kSurfaceSnap && x + kProbeHalfWidth >= surface.left &&
            x - kProbeHalfWidth <= surface.right && (!best || surface.top > best->top))
            best = &surface;
    return best;
}

// One step: runs along the support, falls off its end, or flies and lands on the first top crossed going down.
void Advance(const AutoplaySight& s, Flight& f) {
    float nx = f.x + s.velocity.x * AutoplayPlanner::kStep;
    if (!f.airborne) {
        f.x = nx;
        f.support = SurfaceUnder(s, f.x, f.feet);
        if (f.support) f.groundTop = f.support->top;
        else f.airborne = true, f.vy = 0;
        return;
    }
    f.vy -= s.gravity * AutoplayPlanner::kStep;
    float factor = f.feet - f.groundTop < kProbeReach ? 1 : kVerticalMoveFactor;
    float ny = f.feet + factor * f.vy * AutoplayPlanner::kStep;
    if (f.vy <= 0)
        for (const auto& surface : s.surfaces)
            if (surface.top <= f.feet + 0.01f && surface.top >= ny && nx + kProbeHalfWidth >= surface.left &&
                nx - kProbeHalfWidth <= surface.right) {
                ny = surface.top;
                f.airborne = false;
                f.vy = 0;
                f.doubleLeft = true;
                f.support = &surface;
                f.groundTop = surface.top;
                break;
            }
    f.x = nx;
    f.feet = ny;
}

Rect Shrunk(Rect r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }
Rect Grown(Rect r, float by) { return Shrunk(r, -by); }

Rect Danger(const AutoplaySight::Foe& foe) {
    // Below too: a trap standing on a low platform grazes the head of a hero running beneath it.
    if (foe.trap)
        return {foe.body.x - kTrapMargin, foe.body.y - kTrapMargin, foe.body.w + 2 * kTrapMargin,
                foe.body.h + 2 * kTrapMargin};
    Rect near{foe.body.x - kFoeReachBehind, foe.body.y - 0.1f, foe.body.w + kFoeReachBehind + 0.2f, foe.body.h + 0.4f};
    if (foe.reach.w <= 0) return near;
    // Its blow may land beyond that, such as below a fighter that flies.
    Rect blow = Grown(foe.reach, kBlowMargin);
    float left = std::min(near.x, blow.x), bottom = std::min(near.y, blow.y);
    return {left, bottom, std::max(near.x + near.w, blow.x + blow.w) - left,
            std::max(near.y + near.h, blow.y + blow.h) - bottom};
}

// What a path has met already, each counted once: foes, shots, pick-ups and heals, one block of bits each.
struct Meetings {
    std::bitset<4 * AutoplaySight::kCapacity> met;
    bool First(size_t block, size_t i) {
        size_t bit = block * AutoplaySight::kCapacity + i;
        if (met[bit]) return false;
        met[bit] = true;
        return true;
    }
};
enum Block : size_t { kFoes, kShots, kPickups, kHeals };

// Whether the blow, swung from where the body is, reaches the foe's height: not a fighter flying overhead.
bool WithinBlow(const AutoplaySight& s, const Rect& body, const Rect& foe) {
    if (s.swing.h <= 0) return true;
    const float low = body.y + (s.swing.y - s.hero.y), high = low + s.swing.h;
    return foe.y < high && foe.y + foe.h > low;
}

// Each shot as it flies on, and whether it is still in the air.
struct ShotsInFlight {
    std::vector<AutoplayShotFlight> flights;
    std::vector<bool> gone;

    explicit ShotsInFlight(const AutoplaySight& s) : gone(s.shots.size()) {
        for (const auto& shot : s.shots)
            flights.push_back(shot.flight ? *shot.flight
                                          : AutoplayShotFlight::Along({shot.box.x + shot.box.w / 2,
                                                                       shot.box.y + shot.box.h / 2},
                                                                      shot.velocity));
    }

    // One planner step against a hero whose middle is at x and whose feet are at `feet`.
    void Fly(const AutoplaySight& s, float x, float feet) {
        constexpr int kFrames = static_cast<int>(AutoplayPlanner::kStep / AutoplayShotFlight::kFrame + 0.5f);
        const engine::Vec2 aim = AutoplayShotFlight::AimAt(x, feet);
        for (size_t i = 0; i < flights.size(); ++i) {
            if (gone[i] || s.shots[i].lasting > 0) continue;
            for (int k = 0; k < kFrames; ++k) flights[i].Fly(AutoplayShotFlight::kFrame, x, aim);
            gone[i] = flights[i].groundStops && InGround(s, flights[i].at, s.shots[i].box.h / 2);
        }
    }

    Rect Box(const AutoplaySight& s, size_t i) const {
        const Rect& b = s.shots[i].box;
        return {flights[i].at.x - b.w / 2, flights[i].at.y - b.h / 2, b.w, b.h};
    }

private:
    static bool InGround(const AutoplaySight& s, engine::Vec2 at, float half) {
        for (const auto& surface : s.surfaces)
            if (at.x >= surface.left && at.x <= surface.right && at.y - half <= surface.top &&
                at.y + half >= surface.top - kGroundSkin)
                return true;
        return false;
    }
};

float Meet(const AutoplaySight& s, const Rect& body, float t, const ShotsInFlight& shots, Meetings& met) {
    float score = 0;
    for (size_t i = 0; i < s.foes.size(); ++i) {
        const auto& foe = s.foes[i];
        if (!body.Overlaps(Danger(foe)) || !met.First(kFoes, i)) continue;
        bool weak = foe.health <= 1 && s.ready[0] && WithinBlow(s, body, foe.body);
        score -= foe.trap ? kTrapCost : (weak ? kWeakFoeCost : kFoeCost);
    }
    for (size_t i = 0; i < s.shots.size(); ++i) {
        const auto& shot = s.shots[i];
        if (shot.lasting > 0) {
            if (t <= shot.lasting && body.Overlaps(shot.box)) score -= kBeamCost;
            continue;
        }
        if (shots.gone[i] || !body.Overlaps(Grown(shots.Box(s, i), kShotMargin)) || !met.First(kShots, i)) continue;
        score -= AutoplayPlanner::kShotCost;
    }
    for (size_t i = 0; i < s.pickups.size(); ++i)
        if (body.Overlaps(s.pickups[i]) && met.First(kPickups, i)) score += kPickupPay;
    for (size_t i = 0; i < s.heals.size(); ++i)
        if (body.Overlaps(s.heals[i]) && met.First(kHeals, i)) score += kPickupPay + kHealPay * (1 - s.healthShare);
    return score;
}

bool Grounded(const AutoplaySight& s) { return s.grounded && s.state == PlayerState::Run; }

bool MayDoubleJump(const AutoplaySight& s) {
    return s.canDoubleJump && (s.state == PlayerState::Jump || s.state == PlayerState::Fall);
}

// Only what the hero can meet within the look-ahead: every path is flown against all of it.
AutoplaySight WithinReach(const AutoplaySight& s) {
    constexpr float kSlack = 2;  // beyond the widest danger box
    const float seconds = AutoplayPlanner::kHorizon * AutoplayPlanner::kStep;
    const float from = s.hero.x - kSlack, to = s.hero.x + s.hero.w + s.velocity.x * seconds + kSlack;
    auto near = [&](const Rect& r) { return r.x <= to && r.x + r.w >= from; };
    AutoplaySight out = s;
    std::erase_if(out.foes, [&](const AutoplaySight::Foe& f) { return !near(f.body); });
    std::erase_if(out.pickups, [&](const Rect& r) { return !near(r); });
    std::erase_if(out.heals, [&](const Rect& r) { return !near(r); });
    std::erase_if(out.shots, [&](const AutoplaySight::Shot& shot) {
        Rect swept = shot.box;  // where it is and where it will be at the horizon
        float dx = shot.velocity.x * seconds;
        if (dx < 0) swept.x += dx;
        swept.w += std::abs(dx);
        return !near(swept);
    });
    std::erase_if(out.archers, [&](const AutoplaySight::Archer& a) {
        return a.shotPoint.x < from || a.shotPoint.x - a.range > to;
    });
    return out;
}

}  // namespace

std::vector<AutoplayPlanner::Plan> AutoplayPlanner::Candidates(const AutoplaySight& s) {
    std::vector<Plan> plans{Plan{}};
    bool grounded = Grounded(s);
    if (!grounded && !MayDoubleJump(s)) return plans;
    // In the air, a jump waits for the landing: a fall onto a trap is often best met by jumping off it at once.
    for (int jump : kJumpSteps) {
        if (!grounded && jump == 0) continue;
        plans.push_back({jump, kNever});
        for (int later : kDoubleDelays) plans.push_back({jump, jump + later});
    }
    // The double jump at every step: replanned each frame, a coarse choice would mistake "later" for "never".
    if (!grounded)
        for (int d = 0; d < kHorizon - kDoubleDelays[0]; ++d) plans.push_back({kNever, d});
    return plans;
}

AutoplayPlanner::Outcome AutoplayPlanner::Score(const AutoplaySight& s, const Plan& plan) {
    Outcome out{plan};
    float halfWidth = s.hero.w / 2;
    Flight f{.x = s.hero.x + halfWidth,
             .feet = s.hero.y,
             .vy = s.velocity.y,
             .airborne = !Grounded(s),
             .doubleLeft = MayDoubleJump(s) || Grounded(s)};
    if (!f.airborne) f.support = SurfaceUnder(s, f.x, f.feet);
    if (f.support) f.groundTop = f.support->top;
    bool jumped = false;
    Meetings met;
    ShotsInFlight shots(s);
    AutoplayArrows arrows(s);
    if (plan.jumpAt != kNever) out.score -= kTapCost;
    if (plan.doubleAt != kNever) out.score -= kTapCost;
    for (int step = 0; step < kHorizon; ++step) {
        if (!jumped && plan.jumpAt != kNever && step >= plan.jumpAt && !f.airborne)
            jumped = f.airborne = true, f.vy = s.jumpVelocity;
        if (step == plan.doubleAt && f.airborne && f.doubleLeft) f.doubleLeft = false, f.vy = s.doubleJumpVelocity;
        Advance(s, f);
        shots.Fly(s, f.x, f.feet);
        Rect body = Shrunk({f.x - halfWidth, f.feet, s.hero.w, s.hero.h}, 0.05f);
        out.score += Meet(s, body, static_cast<float>(step + 1) * kStep, shots, met);
        out.score += arrows.Meet(s, body, static_cast<float>(step + 1) * kStep);
    }
    return out;
}

bool AutoplayPlanner::BlowMeetsShot(const AutoplaySight& s) {
    if (s.swing.w <= 0 || s.skillRidesAttack) return false;
    // The attack lands its blow this long after the press and holds it for the hit box's time.
    constexpr float kBlowDelay = 0.1f;
    const int first = static_cast<int>(std::ceil(kBlowDelay / kStep - 1e-3f));
    const int last = static_cast<int>((kBlowDelay + GameScripts::SkillSystem::kHitBoxTime) / kStep + 1e-3f);
    ShotsInFlight shots(s);
    const float middle = s.hero.x + s.hero.w / 2;
    for (int step = 1; step <= last; ++step) {
        const float ahead = s.velocity.x * kStep * static_cast<float>(step);
        shots.Fly(s, middle + ahead, s.hero.y);
        if (step < first) continue;
        const Rect blow{s.swing.x + ahead, s.swing.y, s.swing.w, s.swing.h};
        for (size_t i = 0; i < s.shots.size(); ++i)
            if (s.shots[i].lasting <= 0 && !shots.gone[i] && blow.Overlaps(shots.Box(s, i))) return true;
    }
    return false;
}

AutoplayPlanner::Outcome AutoplayPlanner::Best(const AutoplaySight& seen) {
    AutoplaySight s = WithinReach(seen);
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
    return Grounded(s) ? p.jumpAt == 0 : p.doubleAt == 0;
}

}  // namespace game
