#pragma once
#include <memory>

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

private:
    engine::Routine Load();
    std::shared_ptr<engine::AsyncOperation> _loading;
};

}  // namespace game
