/*
 * Looks up the rigid body once on waking and hands it the configured velocity at each enable.
 */
#include "game/enemies/ProjectileSpeed.h"

namespace GameScripts {

void ProjectileSpeed::Awake() { _body = GetComponent<engine::Rigidbody2D>(); }

void ProjectileSpeed::OnEnable() {
    if (engine::Rigidbody2D* body = _body.get()) body->SetVelocity(velocity);
}

}  // namespace GameScripts
