#pragma once
#include "engine/core/Handle.h"
#include "game/player/DamageMessage.h"

namespace GameScripts {

class WorgenSkill2;

// A wolf's jaws: bites the first enemy it reaches; a bite the enemy accepts uses the wolf up.
class FeastBite : public DamageMessage {
public:
    engine::Handle<WorgenSkill2> wolf;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace GameScripts
