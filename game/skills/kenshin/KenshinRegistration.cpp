/*
 * Registers KenshinKit::Build as the function that equips the hero Kenshin.
 */
#include "game/core/Registration.h"
#include "game/skills/SkillKits.h"
#include "game/skills/kenshin/KenshinKit.h"

FIVEFOLD_REGISTRATION(KenshinKit) {
    GameScripts::SkillKits::Register(GameScripts::PlayerName::Kenshin, &GameScripts::KenshinKit::Build);
}
