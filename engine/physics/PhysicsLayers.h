#pragma once

namespace engine {

// Physics layers are plain numbers 0..15, one bit of the Box2D filter each; the game names them. A
// GameObject's `layer` is the layer of its colliders, and Physics2D's collision matrix says which pairs of
// layers touch (all do by default).
struct PhysicsLayers {
    static constexpr int Default = 0;  // where an object starts, and where an out-of-range layer falls back
    static constexpr int Count = 16;
};

}  // namespace engine
