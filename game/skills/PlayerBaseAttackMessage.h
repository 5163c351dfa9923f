#pragma once
#include "engine/core/Handle.h"
#include "game/player/DamageMessage.h"

namespace GameScripts {

class SkillSystem;

// The hero's base-attack hit box: hurts the enemies (layer 9) that enter it, and each hit an enemy accepts
// pays mana to the hero's skill system.
class PlayerBaseAttackMessage : public DamageMessage {
public:
    // The hero's skill system; when not set, the one on this object or above it.
    engine::Handle<SkillSystem> skillSystem;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace GameScripts
