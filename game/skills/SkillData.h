#pragma once
#include "game/skills/BaseAttackInfo.h"
#include "game/skills/SkillInfo.h"

namespace GameScripts {

// A hero's three actions; one per hero, shared by his skill system and his upgrade page.
struct SkillData {
    BaseAttackInfo baseAttack;
    SkillInfo skill1;
    SkillInfo skill2;
};

}  // namespace GameScripts
