/*
 * Registers EdgerKit::Build as the kit builder for PlayerName::Edger.
 */
#include "game/core/Registration.h"
#include "game/skills/SkillKits.h"
#include "game/skills/edger/EdgerKit.h"

FIVEFOLD_REGISTRATION(EdgerKit) {
    GameScripts::SkillKits::Register(GameScripts::PlayerName::Edger, &GameScripts::EdgerKit::Build);
}
