/*
 * Sets the position each frame to the one saved at Start plus a sine offset, so moves made by
 * other code are overwritten.
 */
#include "game/visual/YAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void YAnimator::Start() { normalPosition = transform().position(); }

void YAnimator::Update() {
    passedTime += engine::Time::deltaTime * speed;
    transform().SetPosition(normalPosition + engine::Vec2{0, yOffset * std::sin(passedTime)});
}

}  // namespace game
