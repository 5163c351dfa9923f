#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"

namespace GameScripts {

// A burst of sparks where an attack's trigger meets an enemy: the look of a hit, nothing more.
class HitSpark : public engine::Component {
public:
    HitSpark() { _wantsUpdate = false; }

    engine::Handle<engine::ParticleSystem> sparks;  // world-space, on a child of this object
    int count = 10;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace GameScripts
