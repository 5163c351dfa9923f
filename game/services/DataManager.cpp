/*
 * Keeps the promotion record in the player preferences: the list as raw text, and one integer per
 * package for its install state. RefreshCachedAds replaces the text, and GetCachedAds parses it
 * anew on each call.
 */
#include "game/services/DataManager.h"

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/progress/PrefKeys.h"
#include "game/services/PromotedApps.h"

namespace GameScripts {

using engine::PlayerPrefs;

std::vector<AppInfo> DataManager::GetCachedAds() {
    return PromotedApps::Parse(PlayerPrefs::GetString(PrefKeys::kCachedAds));
}

AppInstallSate DataManager::GetAppState(std::string_view packageName) {
    const int value = PlayerPrefs::GetInt(PrefKeys::Download(packageName));
    // Mapped by hand instead of cast, so a stored 7 becomes NotInstall and not an enum value
    // without a name.
    return value == 1 ? AppInstallSate::Installing : value == 2 ? AppInstallSate::Removed : AppInstallSate::NotInstall;
}

void DataManager::SetAppState(std::string_view packageName, AppInstallSate state) {
    PlayerPrefs::SetInt(PrefKeys::Download(packageName), static_cast<int>(state));
    PlayerPrefs::Save();
}

void DataManager::RefreshCachedAds() {
    const std::string& source = engine::Platform::config().promotionList;
    if (source.empty()) return;
    auto file = engine::OutsideFile::Read(source, kListLimit, "Promotion list");
    if (!file.ok()) {
        if (file.status == engine::OutsideFile::Status::Missing)
            engine::Log::Info("Promotion list: none served; the stored list stays");
        return;
    }
    // An unchanged list costs no save. A changed one is stored unparsed, so malformed entries
    // first show up when GetCachedAds reads it.
    if (PlayerPrefs::GetString(PrefKeys::kCachedAds) == file.text) return;
    PlayerPrefs::SetString(PrefKeys::kCachedAds, file.text);
    PlayerPrefs::Save();
}

}  // namespace GameScripts
