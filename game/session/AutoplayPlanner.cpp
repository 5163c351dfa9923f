#include "game/session/AutoplayPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "game/session/AutoplayArrows.h"
#include "game/skills/SkillSystem.h"

namespace game {

namespace {

using engine::Rect;
using GameScripts::PlayerState;
using Kind = AutoplayCourse::Kind;
using Plan = AutoplayPlanner::Plan;
using Surface = AutoplaySight::Surface;

constexpr float kTrapCost = 100;
constexpr float kFoeCost = 40;
constexpr float kWeakFoeCost = 4;  // one hit kills it and the attack is ready
constexpr float kPickupPay = 2;
constexpr float kHealPay = 60;   // times the share of health missing: a soul box heals
constexpr float kBeamCost = 12;  // per step in a beam: it hurts in ticks, so every step out of it counts
constexpr float kTapCost = 1;
constexpr float kSurfaceSnap = 0.06f;
constexpr float kProbeReach = 0.2f;  // the hero feels the ground below his feet this far
// When a jump may start, and how long after it the double jump may come: dense where the choice is close.
constexpr int kJumpSteps[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 17, 20};
constexpr int kDoubleDelays[] = {3, 5, 7, 9, 11, 13, 15, 18, 21, 24};
// In the air the hero's forward move carries his vertical speed too, on top of the body's own motion, so he
// rises and falls twice as far as the body's velocity alone would take him; not while his probe still feels
// the ground he left.
constexpr float kVerticalMoveFactor = 2;

// Where a path has the hero before a step, and what it has done and scored so far.
struct Pose {
    float feet = 0, vy = 0;
    float groundTop = -1e9f;  // the top of the surface he last stood on
    bool airborne = false;
    bool doubleLeft = false;
    bool jumped = false;
    uint32_t met = 0;             // entries of the path's log of what it has met
    std::array<float, 3> score{};  // so far, for a plan of no tap, one tap and two
    AutoplayArrows arrows;         // the arrows still to come, as the path has brought them on
};

enum Act : uint8_t { kJump = 1, kDouble = 2 };

// The surface of those under his feet across that his feet stand on: the highest within the snap.
const Surface* SurfaceUnder(std::span<const Surface* const> surfaces, float feet) {
    const Surface* best = nullptr;
    for (const Surface* surface : surfaces)
        if (std::abs(surface->top - feet) < kSurfaceSnap && (!best || surface->top > best->top)) best = surface;
    return best;
}

// Whether the blow, swung from where the body is, reaches the foe's height: not a fighter flying overhead.
bool WithinBlow(const AutoplaySight& s, const Rect& body, const Rect& foe) {
    if (s.swing.h <= 0) return true;
    const float low = body.y + (s.swing.y - s.hero.y), high = low + s.swing.h;
    return foe.y < high && foe.y + foe.h > low;
}

bool Grounded(const AutoplaySight& s) { return s.grounded && s.state == PlayerState::Run; }

bool MayDoubleJump(const AutoplaySight& s) {
    return s.canDoubleJump && (s.state == PlayerState::Jump || s.state == PlayerState::Fall);
}

// The paths of one planning call, flown one plan after the other. Each step's outcome is kept: a plan that does
// at a step what the last one flown did there, from where that one was, takes the step over instead of flying it.
// A path is given up once all the pick-ups still ahead could not lift it to the score it has to beat.
class Paths {
public:
    // What a plan has to beat: the best score so far, and whether the plan wins a tie with it (it comes first).
    struct Bar {
        float score = 0;
        bool tieWins = false;
    };

    void Start(const AutoplaySight& s, const AutoplayCourse& course);
    // The plan's score; none when it cannot beat `bar`.
    std::optional<float> Score(const Plan& plan, std::optional<Bar> bar);

private:
    void LayGains();
    // Whether a path with this score before this step cannot end above the bar.
    bool Hopeless(float score, int step, const Bar& bar) const;
    // The first step from which the plan may act otherwise than the last path did.
    int ReplayFrom(const Plan& plan) const;
    static uint8_t ActAt(const Plan& plan, const Pose& p, int step);
    void Step(const Plan& plan, int step);
    // One step: runs along the support, falls off its end, or flies and lands on the first top crossed going down.
    void Advance(Pose& p, int step) const;
    void FlyHoming(const Pose& p, int step);
    float Meet(const Pose& p, int step);
    float MeetFoe(const AutoplayCourse::Meetable& m, const Rect& body);
    bool MeetsHoming(const AutoplayCourse::Meetable& m, const Rect& body, int step) const;
    // Whether the path meets this thing for the first time; foes, shots, pick-ups and heals count once each.
    bool First(Kind kind, uint16_t index);

    const AutoplaySight* _s = nullptr;
    const AutoplayCourse* _course = nullptr;
    int _kept = 0;      // steps of the last path flown
    int _firstAct = 0;  // its first step that taps (or _kept)
    // The most the pick-ups and heals still ahead can pay from each step on.
    std::array<float, AutoplayCourse::kHorizon + 1> _gain{};
    std::vector<uint8_t> _counted[2];
    bool _fractions = false;  // a heal ahead pays a fraction
    std::array<Pose, AutoplayCourse::kHorizon + 1> _poses{};
    std::array<uint8_t, AutoplayCourse::kHorizon> _acts{};
    std::vector<uint32_t> _met;
    // The homing shots as each step of the path leaves them, a row per step, and whether each has ended.
    std::vector<AutoplayShotFlight> _homing;
    std::vector<uint8_t> _homingGone;
};

void Paths::Start(const AutoplaySight& s, const AutoplayCourse& course) {
    _s = &s;
    _course = &course;
    _kept = _firstAct = 0;
    _met.clear();
    const bool grounded = Grounded(s);
    Pose& p = _poses[0];
    p = {.feet = s.hero.y, .vy = s.velocity.y, .airborne = !grounded, .doubleLeft = MayDoubleJump(s) || grounded};
    if (!p.airborne)
        if (const Surface* under = SurfaceUnder(course.SurfacesAt(0), p.feet)) p.groundTop = under->top;
    p.score[1] = p.score[0] - kTapCost;
    p.score[2] = p.score[1] - kTapCost;
    p.arrows = AutoplayArrows(s, course.archers());
    const auto homing = course.homing();
    _homing.resize((AutoplayCourse::kHorizon + 1) * homing.size());
    _homingGone.assign(_homing.size(), 0);
    for (size_t h = 0; h < homing.size(); ++h) _homing[h] = AutoplayCourse::Start(s.shots[homing[h]]);
    LayGains();
}

void Paths::LayGains() {
    _counted[0].assign(_s->pickups.size(), 0);
    _counted[1].assign(_s->heals.size(), 0);
    const float heal = kPickupPay + kHealPay * (1 - _s->healthShare);
    _gain[_course->steps()] = 0;
    for (int step = _course->steps() - 1; step >= 0; --step) {
        _gain[step] = _gain[step + 1];
        for (const AutoplayCourse::Meetable& m : _course->MeetablesAt(step)) {
            if (m.kind != Kind::Pickup && m.kind != Kind::Heal) continue;
            uint8_t& counted = _counted[m.kind == Kind::Heal][m.index];
            if (!counted) counted = 1, _gain[step] += m.kind == Kind::Heal ? heal : kPickupPay;
        }
    }
    _fractions = std::any_of(_counted[1].begin(), _counted[1].end(), [](uint8_t c) { return c != 0; });
}

bool Paths::Hopeless(float score, int step, const Bar& bar) const {
    const float most = score + _gain[step];
    // Without a heal everything pays and costs whole numbers, which add up exactly; a heal's pay is a fraction,
    // so a margin far wider than the rounding of any score, far narrower than the least that anything pays, is kept.
    constexpr float kRoundingRoom = 0.25f;
    if (_fractions) return most < bar.score - kRoundingRoom;
    return bar.tieWins ? most < bar.score : most <= bar.score;
}

int Paths::ReplayFrom(const Plan& plan) const {
    int from = std::min(_kept, _firstAct);
    for (int request : {plan.jumpAt, plan.doubleAt})
        if (request != AutoplayPlanner::kNever) from = std::min(from, request);
    return from;
}

std::optional<float> Paths::Score(const Plan& plan, std::optional<Bar> bar) {
    const int taps = (plan.jumpAt != AutoplayPlanner::kNever) + (plan.doubleAt != AutoplayPlanner::kNever);
    int step = ReplayFrom(plan);
    while (step < _kept && ActAt(plan, _poses[step], step) == _acts[step]) ++step;
    _met.resize(_poses[step].met);
    const int parted = step;
    std::optional<float> score;
    for (_kept = step; _kept < _course->steps(); ++_kept) {
        if (bar && Hopeless(_poses[_kept].score[taps], _kept, *bar)) break;
        Step(plan, _kept);
    }
    if (_kept == _course->steps()) score = _poses[_kept].score[taps];
    if (_firstAct >= parted)
        _firstAct = static_cast<int>(std::find_if(_acts.begin() + parted, _acts.begin() + _kept,
                                                  [](uint8_t act) { return act != 0; }) - _acts.begin());
    return score;
}

uint8_t Paths::ActAt(const Plan& plan, const Pose& p, int step) {
    uint8_t act = 0;
    bool airborne = p.airborne;
    if (!p.jumped && plan.jumpAt != AutoplayPlanner::kNever && step >= plan.jumpAt && !airborne)
        act |= kJump, airborne = true;
    if (step == plan.doubleAt && airborne && p.doubleLeft) act |= kDouble;
    return act;
}

void Paths::Step(const Plan& plan, int step) {
    Pose& p = _poses[step + 1];
    p = _poses[step];
    const uint8_t act = ActAt(plan, p, step);
    if (act & kJump) p.jumped = p.airborne = true, p.vy = _s->jumpVelocity;
    if (act & kDouble) p.doubleLeft = false, p.vy = _s->doubleJumpVelocity;
    Advance(p, step);
    FlyHoming(p, step);
    const float met = Meet(p, step) + p.arrows.Meet(*_s, AutoplayCourse::Body(*_s, _course->X(step + 1), p.feet),
                                                    static_cast<float>(step + 1) * AutoplayPlanner::kStep);
    for (float& score : p.score) score += met;
    p.met = static_cast<uint32_t>(_met.size());
    _acts[step] = act;
}

void Paths::Advance(Pose& p, int step) const {
    const auto surfaces = _course->SurfacesAt(step + 1);
    if (!p.airborne) {
        if (const Surface* under = SurfaceUnder(surfaces, p.feet)) p.groundTop = under->top;
        else p.airborne = true, p.vy = 0;
        return;
    }
    p.vy -= _s->gravity * AutoplayPlanner::kStep;
    float factor = p.feet - p.groundTop < kProbeReach ? 1 : kVerticalMoveFactor;
    float ny = p.feet + factor * p.vy * AutoplayPlanner::kStep;
    if (p.vy <= 0)
        for (const Surface* surface : surfaces)
            if (surface->top <= p.feet + 0.01f && surface->top >= ny) {
                ny = surface->top;
                p.airborne = false;
                p.vy = 0;
                p.doubleLeft = true;
                p.groundTop = surface->top;
                break;
            }
    p.feet = ny;
}

void Paths::FlyHoming(const Pose& p, int step) {
    const auto homing = _course->homing();
    const size_t from = step * homing.size(), to = from + homing.size();
    for (size_t h = 0; h < homing.size(); ++h) {
        _homing[to + h] = _homing[from + h];
        _homingGone[to + h] = _homingGone[from + h] ||
                              AutoplayCourse::FlyStep(*_s, homing[h], _homing[to + h], _course->X(step + 1), p.feet);
    }
}

float Paths::Meet(const Pose& p, int step) {
    const Rect body = AutoplayCourse::Body(*_s, _course->X(step + 1), p.feet);
    float score = 0;
    for (const AutoplayCourse::Meetable& m : _course->MeetablesAt(step)) {
        switch (m.kind) {
            case Kind::Foe: score -= MeetFoe(m, body); break;
            case Kind::Beam:
                if (body.Overlaps(m.box)) score -= kBeamCost;
                break;
            case Kind::Shot:
                if (body.Overlaps(m.box) && First(m.kind, m.index)) score -= AutoplayPlanner::kShotCost;
                break;
            case Kind::HomingShot:
                if (MeetsHoming(m, body, step) && First(Kind::Shot, m.index)) score -= AutoplayPlanner::kShotCost;
                break;
            case Kind::Pickup:
                if (body.Overlaps(m.box) && First(m.kind, m.index)) score += kPickupPay;
                break;
            case Kind::Heal:
                if (body.Overlaps(m.box) && First(m.kind, m.index)) score += kPickupPay + kHealPay * (1 - _s->healthShare);
                break;
        }
    }
    return score;
}

// What meeting a foe costs the path (0 when it does not or did already).
float Paths::MeetFoe(const AutoplayCourse::Meetable& m, const Rect& body) {
    if (!body.Overlaps(m.box) || !First(m.kind, m.index)) return 0;
    const AutoplaySight::Foe& foe = _s->foes[m.index];
    bool weak = foe.health <= 1 && _s->ready[0] && WithinBlow(*_s, body, foe.body);
    return foe.trap ? kTrapCost : (weak ? kWeakFoeCost : kFoeCost);
}

bool Paths::MeetsHoming(const AutoplayCourse::Meetable& m, const Rect& body, int step) const {
    const size_t at = (step + 1) * _course->homing().size() + m.homing;
    return !_homingGone[at] && body.Overlaps(AutoplayCourse::Clearance(*_s, m.index, _homing[at]));
}

bool Paths::First(Kind kind, uint16_t index) {
    const uint32_t id = static_cast<uint32_t>(kind) << 16 | index;
    for (uint32_t met : _met)
        if (met == id) return false;
    _met.push_back(id);
    return true;
}

// What a planning call works with, kept from one call to the next so that planning allocates nothing.
struct Workspace {
    AutoplayCourse course;
    Paths paths;
    std::vector<Plan> plans;
    Plan lastBest;  // flown first: the best plan of one look is often the best of the next, and bars the rest
};

Workspace& Scratch() {
    static thread_local Workspace workspace;
    return workspace;
}

}  // namespace

void AutoplayPlanner::Candidates(const AutoplaySight& s, std::vector<Plan>& plans) {
    plans.assign(1, Plan{});
    bool grounded = Grounded(s);
    if (!grounded && !MayDoubleJump(s)) return;
    // In the air, a jump waits for the landing: a fall onto a trap is often best met by jumping off it at once.
    for (int jump : kJumpSteps) {
        if (!grounded && jump == 0) continue;
        plans.push_back({jump, kNever});
        for (int later : kDoubleDelays) plans.push_back({jump, jump + later});
    }
    // The double jump at every step: replanned each frame, a coarse choice would mistake "later" for "never".
    if (!grounded)
        for (int d = 0; d < kHorizon - kDoubleDelays[0]; ++d) plans.push_back({kNever, d});
}

AutoplayPlanner::Outcome AutoplayPlanner::Score(const AutoplaySight& s, const Plan& plan) {
    Workspace& w = Scratch();
    w.course.Lay(s, false);
    w.paths.Start(s, w.course);
    return {plan, *w.paths.Score(plan, std::nullopt)};
}

bool AutoplayPlanner::BlowMeetsShot(const AutoplaySight& s) {
    if (s.swing.w <= 0 || s.skillRidesAttack) return false;
    // The attack lands its blow this long after the press and holds it for the hit box's time.
    constexpr float kBlowDelay = 0.1f;
    const int first = static_cast<int>(std::ceil(kBlowDelay / kStep - 1e-3f));
    const int last = static_cast<int>((kBlowDelay + GameScripts::SkillSystem::kHitBoxTime) / kStep + 1e-3f);
    const float middle = s.hero.x + s.hero.w / 2;
    for (size_t i = 0; i < s.shots.size(); ++i) {
        if (s.shots[i].lasting > 0) continue;
        AutoplayShotFlight flight = AutoplayCourse::Start(s.shots[i]);
        for (int step = 1; step <= last; ++step) {
            const float ahead = s.velocity.x * kStep * static_cast<float>(step);
            if (AutoplayCourse::FlyStep(s, i, flight, middle + ahead, s.hero.y)) break;  // it ended in the ground
            const Rect blow{s.swing.x + ahead, s.swing.y, s.swing.w, s.swing.h};
            if (step >= first && blow.Overlaps(AutoplayCourse::ShotBox(s, i, flight))) return true;
        }
    }
    return false;
}

AutoplayPlanner::Outcome AutoplayPlanner::Best(const AutoplaySight& s) {
    Workspace& w = Scratch();
    w.course.Lay(s, true);
    w.paths.Start(s, w.course);
    Candidates(s, w.plans);
    // The best is the first plan of the highest score, whichever order they are flown in.
    auto same = [&](const Plan& p) { return p.jumpAt == w.lastBest.jumpAt && p.doubleAt == w.lastBest.doubleAt; };
    const size_t hint = std::find_if(w.plans.begin(), w.plans.end(), same) - w.plans.begin();
    const size_t first = hint < w.plans.size() ? hint : 0;
    size_t bestAt = first;
    Outcome best{w.plans[first], *w.paths.Score(w.plans[first], std::nullopt)};
    for (size_t i = 0; i < w.plans.size(); ++i) {
        if (i == first) continue;
        const bool tieWins = i < bestAt;
        std::optional<float> score = w.paths.Score(w.plans[i], Paths::Bar{best.score, tieWins});
        if (score && (*score > best.score || (tieWins && *score == best.score))) best = {w.plans[i], *score}, bestAt = i;
    }
    w.lastBest = best.plan;
    return best;
}

bool AutoplayPlanner::TapNow(const AutoplaySight& s) {
    if (!s.playing || !s.canControl || s.jumpPending || s.velocity.x <= 0) return false;
    if (!Grounded(s) && !MayDoubleJump(s)) return false;
    Plan p = Best(s).plan;
    return Grounded(s) ? p.jumpAt == 0 : p.doubleAt == 0;
}

}  // namespace game
