#include "game/session/AutoplayCourse.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Rect;

constexpr float kFoeReachBehind = 1.3f;  // melee enemies strike this far in front of them (toward the hero)
constexpr float kProbeHalfWidth = 0.05f;  // the hero stands while the middle of his feet is over a surface
// Traps are given room: the body moves between two looks, and a grazed trap hurts as much as a full hit.
constexpr float kTrapMargin = 0.25f;
constexpr float kBlowMargin = 0.1f;   // around a fighter's hit box, for the same reason
constexpr float kShotMargin = 0.15f;  // around a shot: a path that only just clears it is a gamble
constexpr float kGroundSkin = 0.3f;   // a shot that ends on the ground ends once this deep in it
constexpr float kBodyInset = 0.05f;   // the body a path carries, inside the hero's box

Rect Inset(Rect r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }
Rect Outset(Rect r, float by) { return Inset(r, -by); }

// Whether two boxes meet across, as Rect::Overlaps tests it: the heights are each path's to test.
bool Across(const Rect& a, const Rect& b) { return a.x <= b.x + b.w && b.x <= a.x + a.w; }

bool InGround(const AutoplaySight& s, engine::Vec2 at, float half) {
    for (const auto& surface : s.surfaces)
        if (at.x >= surface.left && at.x <= surface.right && at.y - half <= surface.top &&
            at.y + half >= surface.top - kGroundSkin)
            return true;
    return false;
}

}  // namespace

Rect AutoplayCourse::Body(const AutoplaySight& s, float x, float feet) {
    return Inset({x - s.hero.w / 2, feet, s.hero.w, s.hero.h}, kBodyInset);
}

Rect AutoplayCourse::Danger(const AutoplaySight::Foe& foe) {
    // Below too: a trap standing on a low platform grazes the head of a hero running beneath it.
    if (foe.trap)
        return {foe.body.x - kTrapMargin, foe.body.y - kTrapMargin, foe.body.w + 2 * kTrapMargin,
                foe.body.h + 2 * kTrapMargin};
    Rect near{foe.body.x - kFoeReachBehind, foe.body.y - 0.1f, foe.body.w + kFoeReachBehind + 0.2f, foe.body.h + 0.4f};
    if (foe.reach.w <= 0) return near;
    // Its blow may land beyond that, such as below a fighter that flies.
    Rect blow = Outset(foe.reach, kBlowMargin);
    float left = std::min(near.x, blow.x), bottom = std::min(near.y, blow.y);
    return {left, bottom, std::max(near.x + near.w, blow.x + blow.w) - left,
            std::max(near.y + near.h, blow.y + blow.h) - bottom};
}

Rect AutoplayCourse::ShotBox(const AutoplaySight& s, size_t shot, const AutoplayShotFlight& flight) {
    const Rect& b = s.shots[shot].box;
    return {flight.at.x - b.w / 2, flight.at.y - b.h / 2, b.w, b.h};
}

Rect AutoplayCourse::Clearance(const AutoplaySight& s, size_t shot, const AutoplayShotFlight& flight) {
    return Outset(ShotBox(s, shot, flight), kShotMargin);
}

AutoplayShotFlight AutoplayCourse::Start(const AutoplaySight::Shot& shot) {
    return shot.flight ? *shot.flight
                       : AutoplayShotFlight::Along({shot.box.x + shot.box.w / 2, shot.box.y + shot.box.h / 2},
                                                   shot.velocity);
}

bool AutoplayCourse::FlyStep(const AutoplaySight& s, size_t shot, AutoplayShotFlight& f, float x, float feet) {
    constexpr int kFrames = static_cast<int>(kStep / AutoplayShotFlight::kFrame + 0.5f);
    const engine::Vec2 aim = AutoplayShotFlight::AimAt(x, feet);
    for (int k = 0; k < kFrames; ++k) f.Fly(AutoplayShotFlight::kFrame, x, aim);
    return f.groundStops && InGround(s, f.at, s.shots[shot].box.h / 2);
}

void AutoplayCourse::Lay(const AutoplaySight& s, bool reachOnly) {
    _x[0] = s.hero.x + s.hero.w / 2;
    for (int step = 0; step < kHorizon; ++step) _x[step + 1] = _x[step] + s.velocity.x * kStep;
    LaySurfaces(s);
    LayMeetables(s, reachOnly);
}

void AutoplayCourse::LaySurfaces(const AutoplaySight& s) {
    _surfaces.clear();
    for (int step = 0; step <= kHorizon; ++step) {
        _surfacesFrom[step] = static_cast<uint32_t>(_surfaces.size());
        const float x = _x[step];
        for (const auto& surface : s.surfaces)
            if (x + kProbeHalfWidth >= surface.left && x - kProbeHalfWidth <= surface.right)
                _surfaces.push_back(&surface);
    }
    _surfacesFrom[kHorizon + 1] = static_cast<uint32_t>(_surfaces.size());
}

void AutoplayCourse::LayMeetables(const AutoplaySight& s, bool reachOnly) {
    // What the look-ahead can meet at all: the run's reach, and a shot's own flight across the look-ahead.
    constexpr float kSlack = 2;  // beyond the widest danger box
    const float seconds = kHorizon * kStep;
    const float from = s.hero.x - kSlack, to = s.hero.x + s.hero.w + s.velocity.x * seconds + kSlack;
    auto near = [&](const Rect& r) { return !reachOnly || (r.x <= to && r.x + r.w >= from); };
    auto sweep = [&](const AutoplaySight::Shot& shot) {
        Rect swept = shot.box;  // where it is and where it will be at the horizon
        float dx = shot.velocity.x * seconds;
        if (dx < 0) swept.x += dx;
        swept.w += std::abs(dx);
        return swept;
    };
    auto mark = [](std::vector<uint8_t>& out, const auto& items, auto keep) {
        out.resize(items.size());
        std::transform(items.begin(), items.end(), out.begin(), keep);
    };
    mark(_near[0], s.foes, [&](const AutoplaySight::Foe& f) { return near(f.body); });
    mark(_near[1], s.shots, [&](const AutoplaySight::Shot& shot) { return near(sweep(shot)); });
    mark(_near[2], s.pickups, near);
    mark(_near[3], s.heals, near);

    _homing.clear();
    _flights.resize(s.shots.size());
    _gone.assign(s.shots.size(), 0);
    for (size_t i = 0; i < s.shots.size(); ++i) {
        _flights[i] = Start(s.shots[i]);
        if (_near[1][i] && s.shots[i].lasting <= 0 && _flights[i].turn > 0) _homing.push_back(static_cast<uint16_t>(i));
    }

    _meetables.clear();
    int last = -1;
    auto add = [&](const Rect& box, Kind kind, size_t i, size_t homing = 0) {
        _meetables.push_back({box, kind, static_cast<uint16_t>(i), static_cast<uint16_t>(homing)});
    };
    for (int step = 0; step < kHorizon; ++step) {
        _meetablesFrom[step] = static_cast<uint32_t>(_meetables.size());
        const Rect body = Body(s, _x[step + 1], 0);
        const float t = static_cast<float>(step + 1) * kStep;
        for (size_t i = 0; i < s.foes.size(); ++i)
            if (Rect danger = Danger(s.foes[i]); _near[0][i] && Across(body, danger)) add(danger, Kind::Foe, i);
        for (size_t i = 0; i < s.shots.size(); ++i) {
            const auto& shot = s.shots[i];
            if (!_near[1][i]) continue;
            if (shot.lasting > 0) {
                if (t <= shot.lasting && Across(body, shot.box)) add(shot.box, Kind::Beam, i);
            } else if (_flights[i].turn > 0) {
                add({}, Kind::HomingShot, i, std::find(_homing.begin(), _homing.end(), i) - _homing.begin());
            } else if (!_gone[i]) {
                _gone[i] = FlyStep(s, i, _flights[i], _x[step + 1], 0);
                if (Rect box = Clearance(s, i, _flights[i]); !_gone[i] && Across(body, box)) add(box, Kind::Shot, i);
            }
        }
        for (size_t i = 0; i < s.pickups.size(); ++i)
            if (_near[2][i] && Across(body, s.pickups[i])) add(s.pickups[i], Kind::Pickup, i);
        for (size_t i = 0; i < s.heals.size(); ++i)
            if (_near[3][i] && Across(body, s.heals[i])) add(s.heals[i], Kind::Heal, i);
        if (_meetables.size() > _meetablesFrom[step]) last = step;
    }
    _meetablesFrom[kHorizon] = _meetablesFrom[kHorizon + 1] = static_cast<uint32_t>(_meetables.size());
    _steps = last + 1;
    _archers.clear();
    for (size_t i = 0; i < s.archers.size(); ++i)
        if (const auto& a = s.archers[i]; !reachOnly || (a.shotPoint.x >= from && a.shotPoint.x - a.range <= to))
            _archers.push_back(static_cast<uint16_t>(i));
    if (!_archers.empty()) _steps = kHorizon;
}

}  // namespace game
