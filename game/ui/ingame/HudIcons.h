#pragma once
#include "engine/ui/VectorSprite.h"

namespace GameScripts {

// The interface's shared icons, drawn by code in the game's flat style (the tint multiplies them).
class HudIcons {
public:
    static engine::VectorSprite Coin();
    static engine::VectorSprite Gem();
    static engine::VectorSprite Soul();
    static engine::VectorSprite Heart();
    static engine::VectorSprite Pause();
    static engine::VectorSprite Magnet();
    static engine::VectorSprite Shield();
    // The boss waiting at the end of stage `stage` (0 to 3): the rider's lantern, the gorgon, the wraith
    // and the demon queen; other values draw a plain skull.
    static engine::VectorSprite Boss(int stage);
};

}  // namespace GameScripts
