#pragma once
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// World settings, the layer collision matrix and the queries.
//
// Queries take a layer mask (default: every layer) and see colliders in the simulation.
// Triggers are hit when `queriesHitTriggers` is set. The NonAlloc forms fill a caller's buffer and return how
// many entries they wrote, never more than the buffer holds; the All forms allocate. Queries first bring
// bodies in line with transforms moved since the last step (`autoSyncTransforms`).
class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Casts longer than this are cut to it, keeping Box2D's fractions precise.
    static constexpr float MaxCastDistance = 10000.f;
    static constexpr uint32_t DefaultRaycastLayers = LayerMask::All;
    static constexpr uint32_t AllLayers = LayerMask::All;

    static inline bool queriesHitTriggers = true;
    static inline bool queriesStartInColliders =
        true;  // rays starting inside a collider hit it at distance 0
    static inline bool autoSyncTransforms = true;
    static inline int velocityIterations = 8;
    static inline int positionIterations = 3;

    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);  // default (0, -9.81)

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static LayerMask GetLayerCollisionMask(int layer);
    // Every layer touches every layer again.
    static void ResetLayerCollisions();

    static void SyncTransforms();

    static Collider2D* OverlapCircle(Vec2 point, float radius, LayerMask mask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                     LayerMask mask = DefaultRaycastLayers);
    static int OverlapCircleNonAlloc(Vec2 point, float radius, std::span<Collider2D*> results,
                                     LayerMask mask = DefaultRaycastLayers);
    // `size` is the full box size; `angle` in degrees.
    static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle, LayerMask mask = DefaultRaycastLayers);
    static int OverlapBoxNonAlloc(Vec2 point, Vec2 size, float angle, std::span<Collider2D*> results,
                                  LayerMask mask = DefaultRaycastLayers);
    // Whether OverlapBox would find anything. When the mask's layers hold few colliders (the hero's layer) it
    // tests those alone instead of the broad phase, so a crowd of others around the box costs nothing: made for
    // the many enemies each looking for the hero every few frames. A collider put on another layer counts there
    // from the next step (or its next move) on.
    static bool OverlapBoxAny(Vec2 point, Vec2 size, float angle, LayerMask mask = DefaultRaycastLayers);

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                                LayerMask mask = DefaultRaycastLayers);
    // Whether Raycast would hit anything; like OverlapBoxAny, it tests a sparse layer's colliders alone.
    static bool RaycastAny(Vec2 origin, Vec2 direction, float distance = Infinity,
                           LayerMask mask = DefaultRaycastLayers);
    // One hit per collider (its nearest), nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                                LayerMask mask = DefaultRaycastLayers);
    // The nearest hits that fit, nearest first.
    static int RaycastNonAlloc(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results,
                               float distance = Infinity, LayerMask mask = DefaultRaycastLayers);
    // Sweeps a box (full `size`, `angle` in degrees) from `origin` along `direction`; the first hit. A box
    // that starts overlapping a collider hits it at distance 0.
    static RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                float distance = Infinity, LayerMask mask = DefaultRaycastLayers);
};

}  // namespace engine
