/*
 * Turns by speed times frame time, so the rate holds at any frame rate.
 */
#include "game/visual/AutoRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void AutoRotate::Update() { transform().SetLocalRotation(transform().localRotation() + speed * engine::Time::deltaTime); }

}  // namespace game
