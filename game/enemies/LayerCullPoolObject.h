#pragma once
#include "engine/physics/LayerMask.h"
#include "game/core/CullPoolObject.h"

namespace GameScripts {

// A shot's culler: on contact it goes home only for what it is meant to hit (the hero, by default), so
// it does not vanish in its shooter's body, on a coin or inside the hero's magnet on the way.
class LayerCullPoolObject : public game::CullPoolObject {
public:
    engine::LayerMask triggerLayers = engine::LayerMask::Of(engine::Layer::Player);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace GameScripts
