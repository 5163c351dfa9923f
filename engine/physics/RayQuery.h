#pragma once
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;

namespace engine {

// A ray from `origin` along `direction` for `distance`: the nearest hit, or the nearest hit of each collider
// ordered by distance. A ray that starts inside a collider hits it at distance 0 when `startInColliders`.
class RayQuery final : public b2RayCastCallback {
public:
    RayQuery(const b2World& world, Vec2 origin, Vec2 direction, float distance, QueryFilter filter,
             bool startInColliders);
    RaycastHit2D Closest();
    int Collect(std::span<RaycastHit2D> out);
    void Collect(std::vector<RaycastHit2D>& out);

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override;
    bool QueryCallback(int32_t proxyId);

private:
    void Run();
    void Offer(const RaycastHit2D& hit);
    std::span<RaycastHit2D> Storage();

    const b2World& _world;
    Vec2 _origin, _direction;
    float _length;
    QueryFilter _filter;
    bool _startInColliders;
    bool _closestOnly = false;
    RaycastHit2D _best;
    std::span<RaycastHit2D> _fixed;
    std::vector<RaycastHit2D>* _grow = nullptr;
    size_t _count = 0;
};

}  // namespace engine
