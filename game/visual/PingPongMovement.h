#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// Moves back and forth along one axis: a half sine wave of speed out, then the same back.
class PingPongMovement : public engine::Component {
public:
    enum class MoveDirection { Horizontal = 0, Vertical = 1 };

    bool usePhysicsBody = false;
    MoveDirection moveDirection = MoveDirection::Horizontal;
    float gliderDuration = 1;
    engine::Vec2 m_Velocity{1, 0};

    void Awake() override;
    void Update() override;
    engine::Vec2 currentVelocity() const { return _currentVelocity; }

private:
    float _gliderProgress = 0;
    int _direction = 1;
    engine::Vec2 _currentVelocity;
    engine::Rigidbody2D* _body = nullptr;
};

}  // namespace game
