/*
 * Picks the scene a run starts in and sets the run's stage counter to match. A forced start zone
 * wins, then the tutorial step, then the zone-skip bonus; the forced zone and the bonus are each
 * spent on use.
 */
#include "game/scenes/ZoneLoader.h"

#include <iterator>

#include "game/core/SceneIndex.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"

namespace game {

int ZoneLoader::StageLevel(int buildIndex) {
    const auto& stages = _stages.get();
    auto at = stages.find(buildIndex);
    // With scenes 3, 5 and 6 registered, 6 gives 2; an unregistered index gives 0, like the first
    // stage.
    return at == stages.end() ? 0 : static_cast<int>(std::distance(stages.begin(), at));
}

int ZoneLoader::ChooseZone() {
    using namespace GameScripts;
    auto* run = GameController::instance.get();
    if (auto& start = startZone.get()) {
        int zone = *start;
        start.reset();  // the first run only: later runs start as runs do
        if (run) run->level = StageLevel(zone);
        return zone;
    }
    // Returning here leaves the bonus unspent and the stage counter as it was.
    if (GameManager::CurrentTutorialStep() == TutorialStep::GamePlay) return SceneIndex::TutorialStage;
    auto* manager = GameManager::instance.get();
    bool skip = manager && manager->bonusItem.isSkipZone1;
    if (skip) manager->bonusItem.isSkipZone1 = false;
    if (run) run->level = skip ? 1 : 0;
    return skip ? SceneIndex::SecondStage : SceneIndex::FirstStage;
}

}  // namespace game
