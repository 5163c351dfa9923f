#include "game/scenes/StageScenes.h"

#include "engine/core/SceneManager.h"
#include "game/core/SceneIndex.h"
#include "game/scenes/StageBuilder.h"
#include "game/scenes/ZoneLoader.h"

namespace game {

void StageScenes::Register(int buildIndex, const std::string& name, const std::string& contentFile) {
    // The tutorial stage stands outside the order of the stages a run goes through.
    if (buildIndex != SceneIndex::TutorialStage) ZoneLoader::RegisterStage(buildIndex);
    engine::SceneManager::Register(buildIndex, name, [contentFile](engine::Scene&) {
        StageBuilder::Build(StageBuilder::Read(contentFile));
    });
}

}  // namespace game
