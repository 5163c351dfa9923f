/*
 * Gives each listed particle system the main camera's parent as its custom simulation space, once
 * at Start; with no camera or no parent, the systems keep the space they had.
 */
#include "game/visual/SetParticleSimulationCamSpace.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void SetParticleSimulationCamSpace::Start() {
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* rig = cam ? cam->transform().parent() : nullptr;
    if (!rig) return;
    for (auto* p : listParticle) {
        if (!p) continue;
        p->simulationSpace = engine::SimulationSpace::Custom;
        p->customSimulationSpace = rig->gameObject();
    }
}

}  // namespace game
