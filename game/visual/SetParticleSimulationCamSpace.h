#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Makes particle effects simulate in the camera rig's space, so they travel with the view.
class SetParticleSimulationCamSpace : public engine::Component {
public:
    SetParticleSimulationCamSpace() { _wantsUpdate = false; }
    std::vector<engine::ParticleSystem*> listParticle;

    void Start() override;
};

}  // namespace game
