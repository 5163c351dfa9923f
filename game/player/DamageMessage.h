#pragma once
#include "engine/core/Component.h"
#include "game/player/DamageMessageType.h"

namespace engine {
class GameObject;
}

namespace GameScripts {

// A whole damage value carried by an attack collider or a projectile.
class DamageMessage : public engine::Component {
public:
    DamageMessage() { _wantsUpdate = false; }

    int damage = 0;

protected:
    // Hands the damage to the receiver on `target` meant by `type`; false when there is none, or when an enemy
    // refused the hit.
    bool Deliver(DamageMessageType type, engine::GameObject& target) const;
};

}  // namespace GameScripts
