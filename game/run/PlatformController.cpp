/*
 * Shows a platform where its caller puts it and hides it once the view has left it behind. Awake
 * gathers the resettable objects, Spawn restores them before showing the platform, and Update
 * calls Despawn when it is far enough back. _isActivePlatform links these steps and tells Start
 * whether to hide the object.
 */
#include "game/run/PlatformController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace GameScripts {

float PlatformController::platformSizeX() const {
    const Bounds2D* b = bound.get();
    return b ? b->width() : 0.f;
}

void PlatformController::Awake() {
    std::vector<game::ResetValueObject*> found;
    // The true argument is there to take in inactive children too, since parts that start hidden
    // also need restoring.
    gameObject()->GetComponentsInChildren(found, true);
    allResetObjects.assign(found.begin(), found.end());
}

void PlatformController::Start() {
    m_Cam = engine::Camera::main();
    if (engine::Camera* cam = m_Cam.get()) camSizeX = cam->halfWidth();
    // A platform the level flow placed before its first frame stays where it was put.
    if (!_isActivePlatform) gameObject()->SetActive(false);
}

void PlatformController::Spawn(engine::Vec2 position) {
    _isActivePlatform = true;
    for (auto& handle : allResetObjects)
        if (game::ResetValueObject* r = handle.get()) r->ResetValue();
    // Moved before it is activated, so it never shows at its previous place.
    transform().SetPosition(position);
    gameObject()->SetActive(true);
}

void PlatformController::Despawn() {
    _isActivePlatform = false;
    gameObject()->SetActive(false);
}

void PlatformController::Update() {
    engine::Camera* cam = m_Cam.get();
    if (!_isActivePlatform || !cam) return;
    camSizeX = cam->halfWidth();  // follows a change of the window's shape
    float viewLeft = cam->transform().position().x - camSizeX;
    // A platform at 0 with a width of 6 is hidden once the left edge of the view passes 26, as the
    // cull offset adds 20.
    if (transform().position().x + platformSizeX() + _cullOffsetX < viewLeft) Despawn();
}

}  // namespace GameScripts
