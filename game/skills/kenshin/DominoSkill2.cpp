/*
 * Flies one shuriken by setting a velocity and leaving the physics body to carry it. Spawn places
 * it, starts the timer and activates it. Update then runs the timer down, calling Bounce while
 * time is left and LeaveView afterwards, until Despawn deactivates the object. Both compare
 * against _camSize, which ReadView refreshes first, so the limits follow a moving or zooming
 * camera.
 */
#include "game/skills/kenshin/DominoSkill2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace GameScripts {

void DominoSkill2::Awake() {
    if (!m_Body) m_Body = GetComponent<engine::Rigidbody2D>();
    if (!damageMessage) damageMessage = GetComponent<SendTriggerDamageMessage>();
    if (!trail) trail = GetComponent<engine::TrailRenderer>();
}

void DominoSkill2::Spawn(engine::Vec2 position) {
    transform().SetPosition(position);
    // Cleared after the jump to the new position, or the trail would streak across from where the
    // last flight ended.
    if (trail) trail->Clear();
    gameObject()->SetActive(true);
    currentDuration = durationTime;
    _currentAttackDirection = originAttackDirection;
    ChangeMoveDirect();
    if (m_Body) m_Body->SetAngularVelocity(spinSpeed);
}

void DominoSkill2::ChangeMoveDirect() {
    if (m_Body) m_Body->SetVelocity(_currentAttackDirection * moveSpeed);
}

void DominoSkill2::ResetValue() {
    currentDuration = 0;
    _currentAttackDirection = originAttackDirection;
}

void DominoSkill2::Despawn() {
    if (m_Body) {
        m_Body->SetVelocity({});
        m_Body->SetAngularVelocity(0);
    }
    gameObject()->SetActive(false);
}

void DominoSkill2::Update() {
    currentDuration -= engine::Time::deltaTime;
    engine::Vec2 center;
    if (!ReadView(center)) {
        // Nowhere to bounce: it only lasts its lifetime.
        if (currentDuration <= 0) Despawn();
        return;
    }
    if (currentDuration > 0) Bounce(center);
    else LeaveView(center);
}

bool DominoSkill2::ReadView(engine::Vec2& center) {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    center = cam->transform().position();
    _camSize = {cam->halfWidth(), cam->orthographicSize};
    return true;
}

// An axis flips only while the direction still points outwards, so a shuriken that is still past
// the edge a frame later is not turned back out. With the centre at y 0 and a half height of 5 the
// floor is -5 + 2 = -3: at y -3.1 a d.y of -0.5 becomes 0.5, and the next frame leaves it alone.
void DominoSkill2::Bounce(engine::Vec2 c) {
    const engine::Vec2 p = transform().position();
    engine::Vec2& d = _currentAttackDirection;
    const engine::Vec2 before = d;
    if (d.x > 0 && p.x > c.x + _camSize.x) d.x = -d.x;
    else if (d.x < 0 && p.x < c.x - _camSize.x) d.x = -d.x;
    if (d.y > 0 && p.y > c.y + _camSize.y) d.y = -d.y;
    else if (d.y < 0 && p.y < c.y - _camSize.y + kFloorHeight) d.y = -d.y;
    if (d.x != before.x || d.y != before.y) ChangeMoveDirect();
}

// The direction no longer changes here, so testing the edges it heads for is enough. With a half
// width of 9 and the default offset, one flying right is hidden past x = 9 + 2.5 = 11.5 from the
// centre.
void DominoSkill2::LeaveView(engine::Vec2 c) {
    const engine::Vec2 p = transform().position();
    const engine::Vec2 d = _currentAttackDirection;
    const bool gone = (d.x > 0 && p.x > c.x + _camSize.x + _offset) || (d.x < 0 && p.x < c.x - _camSize.x - _offset) ||
                      (d.y > 0 && p.y > c.y + _camSize.y + _offset) || (d.y < 0 && p.y < c.y - _camSize.y - _offset);
    if (gone) Despawn();
}

}  // namespace GameScripts
