/*
 * Turns an outline into Box2D fixtures: the points are mapped into body space, split into convex
 * pieces, and each usable piece becomes one fixture.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine& toBody) {
    std::vector<Vec2> outline;
    outline.reserve(_points.size());
    // Mapping comes before splitting, so the pieces are computed from the corners Box2D will
    // really get, with any scaling in toBody already applied.
    for (Vec2 p : _points) outline.push_back(toBody.Apply(p));
    std::vector<std::vector<Vec2>> pieces;
    if (!DecomposeConvex(outline, b2_maxPolygonVertices, pieces)) {
        Log::Warning("PolygonCollider2D on \"{}\": {} points make no simple polygon, no shape",
                     gameObject()->name(), _points.size());
        return;
    }
    for (const auto& piece : pieces) {
        b2PolygonShape shape;
        if (ShapeFactory::MakePolygon(piece, shape))
            AddFixture(shape);  // slivers too thin for Box2D are dropped
    }
}

}  // namespace engine
