#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"

namespace engine::anim {

class SkeletonAnimation;

// Draws the rig of the SkeletonAnimation on the same object.
class SkeletonRenderer : public Renderer {
public:
    SkeletonRenderer() { _wantsUpdate = false; }
    // The rig's box around the object's origin, in its local units; used for culling.
    Rect localBounds{-1.f, -0.2f, 2.f, 2.4f};

    Rect bounds() const override;
    void Draw(Canvas& canvas) override;

private:
    static inline std::vector<Vec2> _points;  // shared by every rig, drawn one at a time
};

}  // namespace engine::anim
