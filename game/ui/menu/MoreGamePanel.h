#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/AppInfo.h"
#include "game/ui/menu/AppInfoItem.h"

namespace GameScripts {

// The more-games strip on the main panel: each slot shows a promoted app the player has neither installed nor
// dismissed, drawn at random from the list; slots left over are hidden.
class MoreGamePanel : public engine::Component {
public:
    std::vector<engine::Handle<AppInfoItem>> listGames;
    bool isLoaded = false;

    // The apps the strip may show, by zOrder: not Removed and not installed (tested by AppId).
    static std::vector<AppInfo> StripCandidates(const std::vector<AppInfo>& candidates);

    void Start() override;
};

}  // namespace GameScripts
