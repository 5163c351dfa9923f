#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/ResetValueObject.h"

namespace engine {
class Collider2D;
}

namespace GameScripts {

// A box on the run: the hero breaks it by running into it, is healed as by a health item, and a soul flies
// from it to the health display. A broken box stays out until its pool takes it back.
class SoulBox : public game::ResetValueObject {
public:
    SoulBox() { _wantsUpdate = false; }

    engine::Handle<engine::GameObject> gojSoulBox;  // the box picture
    engine::Handle<engine::ParticleSystem> particle;  // the break effect
    engine::Handle<engine::GameObject> spawnSoulPos;  // where the soul starts

    bool isBroken() const { return _isBroken; }

    void ResetValue() override;
    void OnEnable() override;
    // What may touch it is left to the collision layers.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void SpawnSoul() const;

    bool _isBroken = false;
};

}  // namespace GameScripts
