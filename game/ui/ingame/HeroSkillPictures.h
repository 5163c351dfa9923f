#pragma once
#include "game/core/PlayerName.h"
#include "game/skills/SkillIcon.h"

namespace GameScripts {

// The built-in pictures of each hero's base attack and skills, and the round overlays of the buttons.
class HeroSkillPictures {
public:
    static SkillIcon For(PlayerName hero);
};

}  // namespace GameScripts
