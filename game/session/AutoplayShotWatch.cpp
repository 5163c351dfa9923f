#include "game/session/AutoplayShotWatch.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Vec2;

constexpr float kSameShot = 1;  // farther than this from where it should be: the pool has sent the object out anew

// The heading d under a swing, from the velocity v = s·d + w·(d turned clockwise), the speed s along d and the
// side speed w: as complex numbers v = d·(s − iw), so d = v·(s + iw) / |v|².
Vec2 HeadingUnder(Vec2 v, float s, float w) {
    float sq = v.SqrLength();
    if (sq <= 0) return {-1, 0};
    return Vec2{v.x * s - v.y * w, v.x * w + v.y * s} / sq;
}

// The heading and side speed that make up what the shot's own velocity is now. Seen before, the side speed is
// what the velocity shows across the heading it was expected to have; seen for the first time, the heading is the
// one of the two that fit nearest `guess`.
float ReadHeading(AutoplayShotFlight& f, Vec2 own, Vec2 guess, bool followed) {
    if (f.weaveUp) {
        f.heading = {own.x < 0 ? -1.f : 1.f, 0};
        return own.y;
    }
    if (followed) {
        f.heading = guess;
        float side = Vec2::Dot(own - guess * f.speed, f.Side());
        f.heading = HeadingUnder(own, f.speed, side).Normalized();
        return side;
    }
    float side = std::sqrt(std::max(0.f, own.SqrLength() - f.speed * f.speed));
    Vec2 one = HeadingUnder(own, f.speed, side), other = HeadingUnder(own, f.speed, -side);
    bool first = Vec2::Dot(one, guess) >= Vec2::Dot(other, guess);
    f.heading = first ? one : other;
    return first ? side : -side;
}

}  // namespace

const AutoplayShotWatch::Seen* AutoplayShotWatch::Last(const AutoplaySight::Shot& shot, float since) const {
    for (const Seen& seen : _last) {
        if (seen.id != shot.id) continue;
        Vec2 expected = seen.flight.at + seen.flight.Velocity() * since;
        return Vec2::Distance(expected, shot.flight->at) <= kSameShot ? &seen : nullptr;
    }
    return nullptr;
}

void AutoplayShotWatch::Follow(AutoplaySight& sight, float since) {
    std::vector<Seen>& now = _next;
    now.clear();
    const Vec2 aim = AutoplayShotFlight::AimAt(sight.hero.x + sight.hero.w / 2, sight.hero.y);
    for (AutoplaySight::Shot& shot : sight.shots) {
        if (shot.id == 0 || !shot.flight) continue;
        AutoplayShotFlight& f = *shot.flight;
        if (f.weaveSpeed > 0) {
            const Seen* last = Last(shot, since);
            AutoplayShotFlight expected = last ? last->flight : f;
            if (last) expected.Fly(since, aim.x, aim);
            // A shot seen for the first time has just been aimed at the hero, or flies the way it was sent.
            Vec2 guess = last ? expected.heading : (aim - f.at).Normalized();
            float side = ReadHeading(f, shot.velocity - f.carried, guess, last != nullptr);
            float sine = std::clamp(side / f.weaveSpeed, -1.f, 1.f);
            // Two points of a swing have this side speed: on its way out, where it grows, and on its way back.
            float out = std::asin(sine), back = AutoplayShotFlight::kWeavePi - out;
            f.weavePhase = last && side < last->flight.SideSpeed() ? back : out;
        }
        now.push_back({shot.id, f});
    }
    _last.swap(now);
}

}  // namespace game
