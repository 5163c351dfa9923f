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
    // The colour-blind-safe warning: a light triangle with a dark exclamation mark.
    static engine::VectorSprite Warning();
    static engine::VectorSprite Star();
    // A rewarded video: a play mark in a ring.
    static engine::VectorSprite Play();
    // The game-over chest, shut and opened.
    static engine::VectorSprite ChestClosed();
    static engine::VectorSprite ChestOpen();
    // The boss waiting at the end of stage `stage` (0 to 3): the rider's lantern, the gorgon, the wraith
    // and the demon queen; other values draw a plain skull.
    static engine::VectorSprite Boss(int stage);
};

}  // namespace GameScripts
