#pragma once
#include "engine/core/Component.h"

namespace game {

// Spins its object; degrees per second about its own axis (a 2D object turns about z only).
class AutoRotate : public engine::Component {
public:
    float speed = -50;

    void Update() override;
};

}  // namespace game
