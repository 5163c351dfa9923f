#pragma once
#include "engine/core/Math.h"

namespace game {

// How a shot in flight flies on, frame by frame, the way its kind flies: along its heading at its speed, turning
// after the hero while it homes in on him, swinging from side to side while it weaves, carried along by the view
// when it rides with it. The bot flies each shot it sees along each path it weighs for the hero.
struct AutoplayShotFlight {
    static constexpr float kFrame = 1.f / 60.f;  // the game's frame, over which a homing shot turns its most
    // A weave swings through half a turn of its phase per half period, at this rounded pi (as the shots do).
    static constexpr float kWeavePi = 3.14f;

    engine::Vec2 at;             // the middle of the shot, in the world
    engine::Vec2 heading{-1, 0};  // unit direction of the flight, under the weave
    float speed = 0;             // along the heading
    engine::Vec2 carried;        // the velocity of the view it rides with; 0 for a shot of its own
    float turn = 0;              // homing: the most the heading turns in a frame, in degrees; 0: it does not home
    float weaveSpeed = 0;        // the side speed at the height of a swing; 0: it does not weave
    float weaveHalfPeriod = 1;   // seconds of one swing to one side
    float weavePhase = 0;        // radians: the side speed is weaveSpeed × sin(phase)
    bool weaveUp = false;        // it swings up and down (a shot sent straight left), else across its heading
    bool groundStops = false;    // it ends on touching the ground

    // Where aimed and homing shots aim at a hero whose middle is at x and whose feet are at `feet`: his chest.
    static engine::Vec2 AimAt(float x, float feet);
    // A shot that keeps the velocity it has.
    static AutoplayShotFlight Along(engine::Vec2 at, engine::Vec2 velocity);

    // The way it swings: up, or a quarter turn clockwise of the heading.
    engine::Vec2 Side() const;
    float SideSpeed() const;
    float WeaveRate() const { return kWeavePi / weaveHalfPeriod; }  // of the phase, per second
    // Its own velocity (what the view shows) and its velocity in the world.
    engine::Vec2 OwnVelocity() const;
    engine::Vec2 Velocity() const { return OwnVelocity() + carried; }

    // One frame of dt seconds, aimed at `aim` while it is right of the hero's middle `heroX`.
    void Fly(float dt, float heroX, engine::Vec2 aim);
};

}  // namespace game
