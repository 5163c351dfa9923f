#pragma once
#include "engine/core/Component.h"

namespace GameScripts {

// What damage reaches on the hero and on any character that can be hurt; hurts nothing by itself.
class BaseCharacterTakeDamage : public engine::Component {
public:
    virtual void TakeDamage(float /*dmg*/) {}
};

}  // namespace GameScripts
