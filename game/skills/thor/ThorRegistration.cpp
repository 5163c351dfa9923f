/*
 * Registers Thor's builder under his player name; nothing is built here.
 */
#include "game/core/Registration.h"
#include "game/skills/SkillKits.h"
#include "game/skills/thor/ThorKit.h"

FIVEFOLD_REGISTRATION(ThorKit) {
    GameScripts::SkillKits::Register(GameScripts::PlayerName::Thor, &GameScripts::ThorKit::Build);
}
