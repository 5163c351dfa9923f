#pragma once
#include "game/audio/SoundPlay.h"

namespace game {

// Scenery that sounds when something enters its trigger.
class SoundPlayOnTouch : public SoundPlay {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
