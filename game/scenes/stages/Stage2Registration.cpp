#include "game/core/Registration.h"
#include "game/core/SceneIndex.h"
#include "game/scenes/StageScenes.h"

// Scene numbers are the authored format: the stage portals' "nextZone" and the stored start of a run name them.
FIVEFOLD_REGISTRATION(Stage2) {
    game::StageScenes::Register(game::SceneIndex::SecondStage, "Stage2", "stages/stage2.json");
}
