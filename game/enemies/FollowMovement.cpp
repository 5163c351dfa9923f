/*
 * Limits the object's distance to its target, keeping the direction between them.
 */
#include "game/enemies/FollowMovement.h"

namespace GameScripts {

void FollowMovement::LateUpdate() {
    const engine::GameObject* followed = target.get();
    if (!followed) return;
    const engine::Vec2 d = transform().position() - followed->transform().position();
    _currentDistance = d.Length();
    _newMoveDirect = d.Normalized();
    // With the target at (0, 0), the object at (5, 0) and an offset of 2, this gives (2, 0).
    _targetPos = followed->transform().position() + _newMoveDirect * distanceOffset;
    if (_currentDistance > distanceOffset) transform().SetPosition(_targetPos);
}

}  // namespace GameScripts
