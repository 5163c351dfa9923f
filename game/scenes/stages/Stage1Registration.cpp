/*
 * Ties the first stage's scene number to its name and JSON file.
 */
#include "game/core/Registration.h"
#include "game/core/SceneIndex.h"
#include "game/scenes/StageScenes.h"

FIVEFOLD_REGISTRATION(Stage1) {
    game::StageScenes::Register(game::SceneIndex::FirstStage, "Stage1", "stages/stage1.json");
}
