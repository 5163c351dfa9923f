#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace GameScripts {

// The authored extent of a piece of scenery (a platform, a ground piece, a background tile) in its
// object's local units. Where the object's position sits inside the box is up to its user: platforms
// and background tiles count from their left end, ground pieces from their centre.
class Bounds2D : public engine::Component {
public:
    Bounds2D() { _wantsUpdate = false; }
    explicit Bounds2D(engine::Vec2 localSize) : size(localSize) { _wantsUpdate = false; }

    engine::Vec2 size{1, 1};

    // The size in x in world units (the object's scale applied).
    float width() const;
};

}  // namespace GameScripts
