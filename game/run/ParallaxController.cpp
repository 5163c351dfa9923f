/*
 * Gives the layers the main camera once in Start, then shifts and recycles them in LateUpdate,
 * when the frame's Update calls are done.
 */
#include "game/run/ParallaxController.h"

#include "engine/render/Camera.h"

namespace GameScripts {

void ParallaxController::Start() {
    engine::Camera* camera = engine::Camera::main();
    for (auto& layer : followers) layer.Init(camera);
}

void ParallaxController::ResetPosition() {
    for (auto& layer : followers) layer.ResetPos();
}

void ParallaxController::LateUpdate() {
    for (auto& layer : followers) {
        // Shifting comes first, so that recycling judges the tiles by where they stand this frame.
        layer.Following();
        layer.MovePosition();
    }
}

}  // namespace GameScripts
