/*
 * Start measures half the camera's view, OnEnable rearms the timer and Update tests one rule a
 * frame. A rule that is met ends in the virtual Despawn, so a subclass changes where the object
 * goes without touching the rules.
 */
#include "game/core/CullObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace game {

void CullObject::Despawn() { gameObject()->SetActive(false); }

void CullObject::Start() {
    m_Cam = engine::Camera::main();
    if (engine::Camera* cam = m_Cam.get()) _camSize = {cam->orthographicSize * cam->aspect(), cam->orthographicSize};
}

// Rearmed on every enable, so an object that is used again gets its full time.
void CullObject::OnEnable() { _currentDelayDespawnTime = delayDespawnTime; }

void CullObject::Update() {
    // Only the first rule that the type names is tested.
    if (Has(DespawnByTime)) CountDown();
    else if (OutOfView()) Despawn();
}

void CullObject::CountDown() {
    // Stops both a delay of 0 and a timer that has already run out, so one countdown calls Despawn
    // once.
    if (_currentDelayDespawnTime <= 0) return;
    _currentDelayDespawnTime -= engine::Time::deltaTime;
    if (_currentDelayDespawnTime <= 0) Despawn();
}

bool CullObject::OutOfView() const {
    engine::Camera* cam = m_Cam.get();
    if (!cam) return false;
    float x = transform().position().x;
    float camX = cam->transform().position().x;
    // With the camera at 0, a half width of 8 and an offset of 1, the object goes once its x is
    // below -9.
    if (Has(DespawnOnOutOfLeftScreen)) return x < camX && x + cullOffsetX < camX - _camSize.x;
    if (Has(DespawnOnOutOfRightScreen)) return x > camX && x - cullOffsetX > camX + _camSize.x;
    return false;
}

void CullObject::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (Has(DespawnOnTrigger)) Despawn();
}

}  // namespace game
