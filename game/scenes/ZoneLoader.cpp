#include "game/scenes/ZoneLoader.h"

#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/SceneIndex.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"

namespace game {

int ZoneLoader::StageLevel(int buildIndex) {
    auto at = _stages.find(buildIndex);
    return at == _stages.end() ? 0 : static_cast<int>(std::distance(_stages.begin(), at));
}

void ZoneLoader::Reset() {
    _stages.clear();
    startZone.reset();
}

int ZoneLoader::ChooseZone() {
    using namespace GameScripts;
    auto* run = GameController::instance.get();
    if (startZone) {
        int zone = *startZone;
        startZone.reset();  // the first run only: later runs start as runs do
        if (run) run->level = StageLevel(zone);
        return zone;
    }
    if (GameManager::CurrentTutorialStep() == TutorialStep::GamePlay) return SceneIndex::TutorialStage;
    auto* manager = GameManager::instance.get();
    bool skip = manager && manager->bonusItem.isSkipZone1;
    if (skip) manager->bonusItem.isSkipZone1 = false;
    if (run) run->level = skip ? 1 : 0;
    return skip ? SceneIndex::SecondStage : SceneIndex::FirstStage;
}

void ZoneLoader::Start() { StartCoroutine(Load()); }

engine::Routine ZoneLoader::Load() {
    int zone = ChooseZone();
    if (!engine::SceneManager::IsRegistered(zone)) {
        engine::Log::Error("Zone scene {} is not built yet: the first stage instead", zone);
        zone = SceneIndex::FirstStage;
    }
    _loading = engine::SceneManager::LoadSceneAsync(LoadingScene::RegisteredOrMenu(zone));
    co_await _loading;
}

}  // namespace game
