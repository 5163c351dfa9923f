/*
 * Turns a sine curve into a velocity each frame and gives it to the physics body, or moves the
 * transform when there is none.
 */
#include "game/visual/PingPongMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {
constexpr float kHalfTurn = 3.14f;  // the authored motion was tuned with this rounding of pi
}

void PingPongMovement::Awake() {
    _gliderProgress = 0;
    _direction = 1;
    if (usePhysicsBody) _body = GetComponent<engine::Rigidbody2D>();
}

void PingPongMovement::Update() {
    float dt = engine::Time::deltaTime;
    // Speed starts at zero, peaks halfway and falls back to about zero: with a duration of 2 and
    // progress 1, the sine of 1.57 is about 1. The duration is a divisor, so it must not be zero.
    float k = static_cast<float>(_direction) * std::sin(_gliderProgress * kHalfTurn / gliderDuration);
    // Only the chosen axis swings; the other component of m_Velocity passes through as a steady
    // drift.
    _currentVelocity = moveDirection == MoveDirection::Vertical ? engine::Vec2{m_Velocity.x, m_Velocity.y * k}
                                                                : engine::Vec2{m_Velocity.x * k, m_Velocity.y};
    _gliderProgress += dt;
    if (_gliderProgress >= gliderDuration) {
        _gliderProgress = 0;
        _direction = -_direction;
    }
    if (_body) _body->SetVelocity(_currentVelocity);
    else transform().Translate(_currentVelocity * dt);
}

}  // namespace game
