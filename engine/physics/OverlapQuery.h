#pragma once
#include <box2d/b2_math.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/QueryFilter.h"

class b2Shape;
class b2World;

namespace engine {

class Collider2D;

// Finds the colliders whose shapes overlap a query shape, each once. The broad phase over-reports (its boxes
// are fattened), so every candidate is tested exactly.
class OverlapQuery {
public:
    OverlapQuery(const b2World& world, const b2Shape& shape, const b2Transform& where, QueryFilter filter);
    // Fills `out` (stopping when it is full) and returns how many were written.
    int Collect(std::span<Collider2D*> out);
    void Collect(std::vector<Collider2D*>& out);

    bool QueryCallback(int32_t proxyId);

private:
    void Run();
    bool Has(const Collider2D* c) const;

    const b2World& _world;
    const b2Shape& _shape;
    b2Transform _where;
    QueryFilter _filter;
    std::span<Collider2D*> _fixed;
    std::vector<Collider2D*>* _grow = nullptr;
    size_t _count = 0;
};

}  // namespace engine
