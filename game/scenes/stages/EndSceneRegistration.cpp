#include "engine/core/SceneManager.h"
#include "game/core/Registration.h"
#include "game/scenes/EndSceneBuilder.h"

// Reached through the last stage's portal ("nextZone" 7 in stages/stage4.json).
FIVEFOLD_REGISTRATION(EndScene) {
    engine::SceneManager::Register(game::EndSceneBuilder::kBuildIndex, "End", game::EndSceneBuilder::Build);
}
