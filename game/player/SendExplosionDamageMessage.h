#pragma once
#include <array>

#include "engine/physics/LayerMask.h"
#include "game/player/SendDamageMessage.h"

namespace engine {
class Collider2D;
}

namespace GameScripts {

// A blast: each time it becomes active it hurts, once, up to 10 colliders within its radius.
class SendExplosionDamageMessage : public SendDamageMessage {
public:
    static constexpr size_t kMaxTargets = 10;

    float radius = 1;
    engine::LayerMask damageEffectLayerMask;
    std::array<engine::Collider2D*, kMaxTargets> effectedColliders{};

    void OnEnable() override;
};

}  // namespace GameScripts
