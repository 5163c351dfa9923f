#pragma once
#include "engine/core/Component.h"

namespace GameScripts {

// What the hero's attacks and the damage senders hit on an enemy or a trap: its health.
class EnemyDamageReceiver : public engine::Component {
public:
    // Whether the hit was accepted (the enemy was alive and not immune).
    virtual bool TakenDamage(int dmg) = 0;
    // Whether a strike that seeks its own targets (a lightning chain) may pick this one now.
    virtual bool CanBeStruck() const { return false; }

protected:
    EnemyDamageReceiver() = default;
};

}  // namespace GameScripts
