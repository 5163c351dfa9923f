/*
 * Registers Worgen's builder under his player name; nothing is built here.
 */
#include "game/core/Registration.h"
#include "game/skills/SkillKits.h"
#include "game/skills/worgen/WorgenKit.h"

FIVEFOLD_REGISTRATION(WorgenKit) {
    GameScripts::SkillKits::Register(GameScripts::PlayerName::Worgen, &GameScripts::WorgenKit::Build);
}
