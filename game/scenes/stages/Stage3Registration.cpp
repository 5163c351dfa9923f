#include "game/core/Registration.h"
#include "game/scenes/StageScenes.h"

// Scene numbers are the authored format: the stage portals' "nextZone" and the stored start of a run name them.
FIVEFOLD_REGISTRATION(Stage3) { game::StageScenes::Register(5, "Stage3", "stages/stage3.json"); }
