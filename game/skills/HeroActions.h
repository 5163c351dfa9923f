/*
 * Maps a hero to the skill names of his actions at compile time or run time. The order of the
 * three is fixed, since SkillDataReader picks them by index.
 */
#pragma once
#include <array>

#include "game/core/PlayerName.h"
#include "game/core/SkillName.h"

namespace GameScripts {

// Each hero's base attack, skill 1 and skill 2.
constexpr std::array<SkillName, 3> HeroActions(PlayerName hero) {
    switch (hero) {
        case PlayerName::Raven: return {SkillName::RavenBaseAttack, SkillName::TIDE, SkillName::GHOSTSHIP};
        case PlayerName::Edger: return {SkillName::Char1BaseAttack, SkillName::FURY, SkillName::FLASH};
        case PlayerName::Thor: return {SkillName::Char2BaseAttack, SkillName::CHAIN, SkillName::WRATH};
        case PlayerName::Kenshin: return {SkillName::Char3BaseAttack, SkillName::NINJUTSU, SkillName::SHURIKEN};
        case PlayerName::Worgen: return {SkillName::Char4BaseAttack, SkillName::RAGE, SkillName::FEAST};
    }
    // Reached only by a value outside the cases above, which gets Raven's actions.
    return {SkillName::RavenBaseAttack, SkillName::TIDE, SkillName::GHOSTSHIP};
}

}  // namespace GameScripts
