/*
 * Turns a list of local points into two chain fixtures in body space. SetPoints stores the list
 * and reports the change; BuildShapes transforms the points, thins them out and adds the chain
 * once in each direction.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <box2d/b2_chain_shape.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"

namespace engine {

namespace {
// Needs at least two points. The outer neighbours continue the end segments straight on: (0,0),
// (1,0) puts `before` at (-1,0), so neither end counts as a bend.
void AddChain(const std::vector<b2Vec2>& v, b2ChainShape& chain) {
    b2Vec2 before = v[0] + (v[0] - v[1]), after = v.back() + (v.back() - v[v.size() - 2]);
    chain.CreateChain(v.data(), static_cast<int32>(v.size()), before, after);
}
}  // namespace

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine& toBody) {
    std::vector<b2Vec2> chain;
    chain.reserve(_points.size());
    for (Vec2 p : _points) {
        // Compared with the last corner kept, not the last point read, so many tiny steps still
        // add up to a corner.
        b2Vec2 v = ToB2(toBody.Apply(p));
        // Box2D needs its chain corners further apart than a linear slop.
        if (chain.empty() || b2DistanceSquared(v, chain.back()) > b2_linearSlop * b2_linearSlop)
            chain.push_back(v);
    }
    if (chain.size() < 2) {
        Log::Warning("EdgeCollider2D on \"{}\": fewer than two distinct points, no shape",
                     gameObject()->name());
        return;
    }
    b2ChainShape forward, backward;
    AddChain(chain, forward);
    std::reverse(chain.begin(), chain.end());
    AddChain(chain, backward);
    AddFixture(forward);
    AddFixture(backward);
}

}  // namespace engine
