#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Bobs its object up and down around where it started.
class YAnimator : public engine::Component {
public:
    float speed = 1;
    float yOffset = 0.2f;

    void Start() override;
    void Update() override;

private:
    float passedTime = 0;
    engine::Vec2 normalPosition;
};

}  // namespace game
