#pragma once
#include <optional>
#include <set>

#include "game/core/Shared.h"
#include "game/core/SharedValue.h"

namespace game {

// The first zone of a run (the tutorial zone during the tutorial's game-play step, the second zone with the
// zone-skip bonus, else the first), which the story on the run's entry scene loads behind its pages.
class ZoneLoader {
public:
    // The zone a run starts in now, consuming the zone-skip bonus (and setting the stage counter).
    static int ChooseZone();

    // Stage scenes in build order, which is the order a run meets them: the stage counter of each is its
    // place in that order (the first stage 0).
    static void RegisterStage(int buildIndex) { _stages->insert(buildIndex); }
    static bool IsStage(int buildIndex) { return _stages->count(buildIndex) > 0; }
    static int StageLevel(int buildIndex);
    // A zone the next run starts in instead of the usual choice (a stage or the tutorial stage; from the
    // command line), with the stage counter that stage has; used once.
    static inline SharedValue<std::optional<int>> startZone;

private:
    static inline Shared<std::set<int>> _stages;
};

}  // namespace game
