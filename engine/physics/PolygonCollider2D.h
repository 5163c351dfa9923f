#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (either winding, local units around the offset). Box2D takes only convex pieces of up to
// 8 corners, so the outline is split into such pieces, one fixture each; a polygon without area or one that
// crosses itself gets no shape and a warning.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    size_t pieceCount() const { return fixtures().size(); }

protected:
    void BuildShapes(const Affine& toBody) override;

private:
    std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
