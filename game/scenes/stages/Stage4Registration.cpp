#include "game/core/Registration.h"
#include "game/scenes/StageScenes.h"

// Scene numbers are the authored format: the stage portals' "nextZone" and the stored start of a run name them.
FIVEFOLD_REGISTRATION(Stage4) { game::StageScenes::Register(6, "Stage4", "stages/stage4.json"); }
