#pragma once
#include "game/player/SendDamageMessage.h"

namespace GameScripts {

// Hurts what enters its trigger: an enemy (layer 9) or the hero (layer 10), as its messageName says.
class SendTriggerDamageMessage : public SendDamageMessage {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace GameScripts
