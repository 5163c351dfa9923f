/*
 * Ties Raven's name to the function that builds his kit.
 */
#include "game/core/Registration.h"
#include "game/skills/SkillKits.h"
#include "game/skills/raven/RavenKit.h"

FIVEFOLD_REGISTRATION(RavenKit) {
    GameScripts::SkillKits::Register(GameScripts::PlayerName::Raven, &GameScripts::RavenKit::Build);
}
