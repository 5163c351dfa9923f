/*
 * Flies a shot on by small steps: Fly advances the weave phase, then turns the heading, then moves
 * the shot by the velocity the two now give.
 */
#include "game/session/AutoplayShotFlight.h"

#include <cmath>

#include "game/enemies/BossSkillProjectile.h"
#include "game/enemies/ExtensionMethods.h"

namespace game {

using engine::Vec2;

Vec2 AutoplayShotFlight::AimAt(float x, float feet) {
    return {x, feet + GameScripts::BossSkillProjectile::kAimHeight};
}

AutoplayShotFlight AutoplayShotFlight::Along(Vec2 at, Vec2 velocity) {
    AutoplayShotFlight f;
    f.at = at;
    f.speed = velocity.Length();
    // A shot at rest keeps the default heading, straight left, as there is no speed to divide by.
    if (f.speed > 0) f.heading = velocity / f.speed;
    return f;
}

Vec2 AutoplayShotFlight::Side() const {
    // Heading {-1, 0} gives {0, 1}: flying left, a positive side speed lifts it.
    return weaveUp ? Vec2{0, 1} : Vec2{heading.y, -heading.x};
}

float AutoplayShotFlight::SideSpeed() const { return weaveSpeed * std::sin(weavePhase); }

Vec2 AutoplayShotFlight::OwnVelocity() const { return heading * speed + Side() * SideSpeed(); }

void AutoplayShotFlight::Fly(float dt, float heroX, Vec2 aim) {
    if (weaveSpeed > 0) weavePhase = std::fmod(weavePhase + WeaveRate() * dt, 2 * kWeavePi);
    if (turn > 0) {
        // Past the hero it gives up the chase and turns back to flying straight left.
        Vec2 wanted = at.x > heroX ? (aim - at).Normalized() : Vec2{-1, 0};
        // The turn is per call, not scaled by dt, so steps longer than kFrame would home less
        // sharply.
        if (wanted != Vec2{}) heading = GameScripts::ExtensionMethods::RotateTo(heading, wanted, turn);
    }
    at += Velocity() * dt;
}

}  // namespace game
