#pragma once
#include <span>

#include "engine/core/Math.h"

class b2PolygonShape;

namespace engine {

// Builds Box2D shapes from engine points, refusing the degenerate ones Box2D would silently replace by a box.
namespace ShapeFactory {
// A convex polygon of 3 to 8 corners in any winding with some area.
bool MakePolygon(std::span<const Vec2> corners, b2PolygonShape& out);
// A box of half-extents `half` around the origin, mapped through `toBody`.
bool MakeBox(Vec2 half, const Affine& toBody, b2PolygonShape& out);
// A query box of full `size` around the origin; sides too thin for Box2D become the thinnest it accepts.
void MakeQueryBox(Vec2 size, b2PolygonShape& out);
// Radius a circle keeps under `toBody`: the larger of its two axis scales.
float ScaledRadius(float radius, const Affine& toBody);
}  // namespace ShapeFactory

}  // namespace engine
