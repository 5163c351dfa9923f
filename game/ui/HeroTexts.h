#pragma once
#include <string>

#include "game/core/PlayerName.h"
#include "game/core/SkillName.h"

namespace GameScripts {

// The shown names of the heroes and their skills, from the text table ("hero.name.raven", "skill.name.tide").
class HeroTexts {
public:
    static const std::string& Name(PlayerName hero);
    static const std::string& SkillName(GameScripts::SkillName skill);
};

}  // namespace GameScripts
