#pragma once
#include "game/player/DamageMessage.h"

namespace GameScripts {

// A damage carrier aimed at one side: the hero or the enemies.
class SendDamageMessage : public DamageMessage {
public:
    DamageMessageType messageName = DamageMessageType::PlayerTakenDamage;
};

}  // namespace GameScripts
