#pragma once
#include <memory>
#include <optional>
#include <set>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// On the run's entry scene: picks the first zone of the run (the tutorial zone during the tutorial's
// game-play step, the second zone with the zone-skip bonus, else the first) and loads it in the background.
// It stands in for the story screen, which plays its pages over this same load.
class ZoneLoader : public engine::Component {
public:
    ZoneLoader() { _wantsUpdate = false; }
    void Start() override;
    // The zone a run starts in now, consuming the zone-skip bonus (and setting the stage counter).
    static int ChooseZone();

    // Stage scenes in build order, which is the order a run meets them: the stage counter of each is its
    // place in that order (the first stage 0).
    static void RegisterStage(int buildIndex) { _stages.insert(buildIndex); }
    static bool IsStage(int buildIndex) { return _stages.count(buildIndex) > 0; }
    static int StageLevel(int buildIndex);
    // A zone the next run starts in instead of the usual choice (a stage or the tutorial stage; from the
    // command line), with the stage counter that stage has; used once.
    static inline std::optional<int> startZone;
    static void Reset();

private:
    engine::Routine Load();
    std::shared_ptr<engine::AsyncOperation> _loading;
    static inline std::set<int> _stages;
};

}  // namespace game
