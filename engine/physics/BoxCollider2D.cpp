/*
 * Keeps a box's full size and builds its polygon fixture from half of it, logging a warning when
 * no shape can be made.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    // Setting the same size again does not trigger ShapeChanged.
    if (size == _size) return;
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine& toBody) {
    b2PolygonShape box;
    if (ShapeFactory::MakeBox(_size * 0.5f, toBody, box)) AddFixture(box);
    else
        Log::Warning("BoxCollider2D on \"{}\": size {}x{} (scaled) is too small, no shape",
                     gameObject()->name(), _size.x, _size.y);
}

}  // namespace engine
