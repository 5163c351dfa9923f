/*
 * Registers the boss table from its default path, with no boss override.
 */
#include "game/core/Registration.h"
#include "game/scenes/bosses/BossTemplates.h"

FIVEFOLD_REGISTRATION(Bosses) { game::BossTemplates::Register(); }
