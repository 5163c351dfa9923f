#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace GameScripts {

// A leash: after every frame's moves the object is pulled back to within `distanceOffset` of its target.
// It never pushes the object away from a target that comes closer.
class FollowMovement : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    float distanceOffset = 0;

    void LateUpdate() override;

private:
    engine::Vec2 _newMoveDirect{};
    engine::Vec2 _targetPos{};
    float _currentDistance = 0;
};

}  // namespace GameScripts
