#pragma once
#include <string_view>
#include <vector>

#include "game/services/AppInfo.h"

namespace GameScripts {

// The cross-promotion record in the stored progress: the cached list of promoted apps ("CACHED_ADS") and each
// app's install state ("DOWNLOAD_" + package).
class DataManager {
public:
    DataManager() = delete;

    // Largest list taken from the promotion service.
    static constexpr size_t kListLimit = 256u << 10;

    // The stored list, read through PromotedApps (empty when there is none).
    static std::vector<AppInfo> GetCachedAds();
    // The stored state; an unknown stored value reads as NotInstall.
    static AppInstallSate GetAppState(std::string_view packageName);
    static void SetAppState(std::string_view packageName, AppInstallSate state);  // flushed at once
    // Stores the list the platform's promotion service serves, when it serves one; otherwise the stored list
    // stays as it is.
    static void RefreshCachedAds();
};

}  // namespace GameScripts
