#pragma once
#include "game/skills/SkillPicture.h"

namespace GameScripts {

// The HUD and menu pictures of one hero's actions.
struct SkillIcon {
    SkillPicture baseAttackOverlay;  // cooldown overlay of the base-attack button
    SkillPicture skillOverlay;       // mana overlay, the same for both skills
    SkillPicture baseAttack, skill1, skill2;
};

}  // namespace GameScripts
