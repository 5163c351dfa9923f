/*
 * Homes an object in on the first magnet trigger that touches it. The contact latches the target
 * and a pull speed, which the physics steps then use to move the body. Enabling clears the latch,
 * so a reused object starts unpulled.
 */
#include "game/player/MagnetFollow.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/MessageManager.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/RunSpeed.h"

namespace GameScripts {

using CustomMessage::Callback;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;

void MagnetFollow::Awake() {
    m_Body = GetComponent<engine::Rigidbody2D>();
    _onGameSpeedChange = MessageManager::Subscribe(MessageName::GameSpeedChange,
                                                   Callback<float, bool>(this, &MagnetFollow::OnGameSpeedChange));
}

void MagnetFollow::OnEnable() {
    _isMagnet = false;
    target.Reset();
}

void MagnetFollow::OnGameSpeedChange(float factor, bool /*baseSpeed*/) {
    _speedFactor = factor;
}

void MagnetFollow::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_isMagnet || other.gameObject()->layer != game::Layer::Magnet) return;
    _isMagnet = true;
    target = other.gameObject();
    // Speed is fixed at contact, and only a factor above 1 counts: game speed 10 with scale 2
    // gives 20, factor 1.5 makes it 30, factor 0.5 leaves 20.
    _moveSpeed = CurrentGameSpeed() * scaleSpeedFollow;
    if (_speedFactor > 1) _moveSpeed *= _speedFactor;
}

void MagnetFollow::FixedUpdate() {
    if (!_isMagnet || !target || !m_Body) return;
    targetPos = target->transform().position() + kTargetLift;
    const engine::Vec2 from = m_Body->position();
    const engine::Vec2 toTarget = targetPos - from;
    const float step = _moveSpeed * engine::Time::fixedDeltaTime;
    const float distance = toTarget.Length();
    // Snapping within one step prevents overshoot and a division by zero distance.
    m_Body->MovePosition(distance <= step ? targetPos : from + toTarget * (step / distance));
}

}  // namespace GameScripts
