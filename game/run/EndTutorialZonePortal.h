#pragma once
#include "game/run/BaseStagePortal.h"

namespace GameScripts {

// The end of the tutorial stage: the hero entering it ends the tutorial run in the menu (no advert).
class EndTutorialZonePortal : public BaseStagePortal {
protected:
    engine::Routine Leave() override;
};

}  // namespace GameScripts
