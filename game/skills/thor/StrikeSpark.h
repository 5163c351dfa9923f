#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace GameScripts {

// The spark on an enemy struck by lightning: a glow that stays on it, with a burst as the bolt lands.
struct StrikeSpark {
    engine::Handle<engine::GameObject> glow;
    engine::Handle<engine::ParticleSystem> burst;

    void Show(engine::Vec2 at);
    void MoveTo(engine::Vec2 at);
    void Hide();
    bool shown() const { return glow && glow->activeSelf(); }
};

}  // namespace GameScripts
