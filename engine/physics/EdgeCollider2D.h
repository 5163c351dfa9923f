#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An open chain of line segments through `points` (local units around the offset), solid from both sides.
// Box2D's chains are one-sided and smooth over their inner corners; two chains wound opposite ways give a
// two-sided edge that bodies slide along without catching on the joints.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(const Affine& toBody) override;

private:
    std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
