#pragma once
#include "game/ui/menu/LoadingStory.h"

namespace GameScripts {

// The story's canvas: three pages (the heroes, the foes, the road ahead), the fading veil, Next and Skip.
class LoadingStoryLayout {
public:
    static constexpr int kSortOrder = 90;  // over the run's display, under the popups
    static LoadingStory* Build(LoadingStory::ZoneChooser chooseZone);
};

}  // namespace GameScripts
