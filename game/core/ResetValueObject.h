#pragma once
#include "engine/core/Component.h"

namespace game {

// Something that restores its own values when the platform that carries it is placed again.
class ResetValueObject : public engine::Component {
public:
    virtual void ResetValue() {}

protected:
    ResetValueObject() = default;
};

}  // namespace game
