#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/Subscription.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace GameScripts {

// On an item the magnet can pull: once the hero's magnet trigger touches it, it flies to a point just above
// him until it is collected or switched off.
class MagnetFollow : public engine::Component {
public:
    static constexpr engine::Vec2 kTargetLift{0.f, 1.f};

    engine::Handle<engine::GameObject> target;
    engine::Vec2 targetPos{};
    float scaleSpeedFollow = 2;

    bool isMagnet() const { return _isMagnet; }
    float moveSpeed() const { return _moveSpeed; }

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    CustomMessage::Subscription _onGameSpeedChange;
    void OnGameSpeedChange(float factor, bool baseSpeed);

    engine::Handle<engine::Rigidbody2D> m_Body;
    bool _isMagnet = false;
    float _moveSpeed = 0;
    float _speedFactor = 1;
};

}  // namespace GameScripts
