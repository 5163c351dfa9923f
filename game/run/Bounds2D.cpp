/*
 * Turns the authored width into world units, positive even when mirrored.
 */
#include "game/run/Bounds2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace GameScripts {

float Bounds2D::width() const { return size.x * std::fabs(transform().lossyScale().x); }

}  // namespace GameScripts
