/*
 * Fills the more-games slots from the cached adverts. Start narrows the promoted candidates
 * through StripCandidates and deals what is left out to the slots, one app each.
 */
#include "game/ui/menu/MoreGamePanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "game/services/DataManager.h"
#include "game/services/PackageUtils.h"
#include "game/services/PromotedApps.h"
#include "game/ui/menu/MenuWidgets.h"

namespace GameScripts {

std::vector<AppInfo> MoreGamePanel::StripCandidates(const std::vector<AppInfo>& candidates) {
    std::vector<AppInfo> apps;
    for (const AppInfo& app : candidates)
        if (DataManager::GetAppState(app.PackageName) != AppInstallSate::Removed &&
            !PackageUtils::CheckInstalled(app.AppId))
            apps.push_back(app);
    // A stable sort keeps apps of equal zOrder in the order they came.
    std::stable_sort(apps.begin(), apps.end(), [](const AppInfo& a, const AppInfo& b) { return a.zOrder < b.zOrder; });
    return apps;
}

void MoreGamePanel::Start() {
    const auto ownPackage = engine::Platform::config().applicationId;
    std::vector<AppInfo> apps = StripCandidates(PromotedApps::Candidates(DataManager::GetCachedAds(), ownPackage));
    for (const auto& slot : listGames) {
        if (!slot) continue;
        if (apps.empty()) {
            SetShown(slot, false);
            continue;
        }
        // The pick is used as an index, so Range must leave out its upper end.
        const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(apps.size())));
        SetShown(slot, true);
        slot->LoadInfo(apps[pick]);
        // Taking the pick out keeps it from a second slot: with two apps and three slots, the
        // third is hidden.
        apps.erase(apps.begin() + static_cast<long>(pick));
    }
    isLoaded = true;
}

}  // namespace GameScripts
