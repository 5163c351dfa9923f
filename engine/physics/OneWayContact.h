#pragma once

class b2Contact;

namespace engine {

// The rule of one-way colliders, asked before Box2D solves a contact.
class OneWayContact {
public:
    // How far below the top a body's lowest point may be and still stand on it, beyond the distance it
    // falls in one step.
    static constexpr float kSlack = 0.05f;
    // Bodies rising faster than this (relative to the collider) always pass.
    static constexpr float kRiseSpeed = 0.01f;

    // True when one side is one-way and the other comes from below or is moving up through it.
    static bool Passes(const b2Contact* contact);
};

}  // namespace engine
