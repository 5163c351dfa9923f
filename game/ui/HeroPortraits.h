#pragma once
#include "engine/core/Math.h"
#include "engine/ui/VectorSprite.h"
#include "game/core/PlayerName.h"

namespace GameScripts {

// Each hero's head and shoulders as an interface icon, and the colours of his portrait frame.
class HeroPortraits {
public:
    static engine::VectorSprite Portrait(PlayerName hero);
    static engine::Color BaseColor(PlayerName hero);
    static engine::Color AccentColor(PlayerName hero);
};

}  // namespace GameScripts
