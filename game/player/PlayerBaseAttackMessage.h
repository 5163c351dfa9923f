#pragma once
#include "game/player/DamageMessage.h"

namespace GameScripts {

// The hero's base-attack hit box: hurts the enemies (layer 9) that enter it.
class PlayerBaseAttackMessage : public DamageMessage {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace GameScripts
