/*
 * Builds the collider's single Box2D circle: the base class hands over the map from local to body
 * space, and a changed radius asks it to rebuild.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine& toBody) {
    float radius = ShapeFactory::ScaledRadius(_radius, toBody);
    if (radius < b2_linearSlop) {
        Log::Warning("CircleCollider2D on \"{}\": radius {} (scaled) is too small, no shape",
                     gameObject()->name(), _radius);
        return;
    }
    b2CircleShape circle;
    // `toBody` already holds the offset, so the mapped local origin is the centre.
    circle.m_p = ToB2(toBody.Apply({}));
    circle.m_radius = radius;
    AddFixture(circle);
}

}  // namespace engine
