/*
 * Registers the tutorial as a stage scene with its own JSON file.
 */
#include "game/core/Registration.h"
#include "game/core/SceneIndex.h"
#include "game/scenes/StageScenes.h"

FIVEFOLD_REGISTRATION(TutorialStage) {
    game::StageScenes::Register(game::SceneIndex::TutorialStage, "Tutorial", "stages/tutorial.json");
}
