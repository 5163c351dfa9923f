#pragma once
#include "game/run/BaseStagePortal.h"

namespace GameScripts {

// The stage's end portal, placed by the level flow after the boss. The hero entering it may bring up an
// interstitial advert, then the next stage scene (`nextZone`) replaces this one.
class LevelPortal : public BaseStagePortal {
public:
    int nextZone = 0;  // build index of the scene it leads to

protected:
    engine::Routine Leave() override;
};

}  // namespace GameScripts
