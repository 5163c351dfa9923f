#include "game/player/SendExplosionDamageMessage.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace GameScripts {

void SendExplosionDamageMessage::OnEnable() {
    const int found = engine::Physics2D::OverlapCircleNonAlloc(transform().position(), radius, effectedColliders,
                                                               damageEffectLayerMask);
    for (int i = 0; i < found; ++i) {
        engine::Collider2D* collider = effectedColliders[static_cast<size_t>(i)];
        // A hit may end a collider's object; only live ones are hurt.
        if (collider && !collider->destroyRequested()) Deliver(messageName, *collider->gameObject());
    }
}

}  // namespace GameScripts
