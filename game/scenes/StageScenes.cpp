#include "game/scenes/StageScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/StageBuilder.h"

namespace game {

void StageScenes::Register(int buildIndex, const std::string& name, const std::string& contentFile) {
    engine::SceneManager::Register(buildIndex, name, [contentFile](engine::Scene&) {
        StageBuilder::Build(StageBuilder::Read(contentFile));
    });
}

}  // namespace game
