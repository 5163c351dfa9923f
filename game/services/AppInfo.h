#pragma once
#include <string>

namespace GameScripts {

// Whether the player was sent to install a promoted app. Stored by value under "DOWNLOAD_" + package.
enum class AppInstallSate { NotInstall = 0, Installing = 1, Removed = 2 };

// One entry of the publisher's list of promoted apps, as the stored list holds it.
struct AppInfo {
    std::string Id;           // the entry's identifier in the list
    std::string AppId;        // the identifier the more-games strip tests for being installed
    std::string PackageName;  // the app's package identifier
    std::string Description;
    std::string IconURL;
    std::string Name;
    std::string URL;          // the store page
    std::string Display_App;  // in the game's own entry: comma-separated ids to promote; empty means all
    int zOrder = 0;           // sort key of the more-games strip
    int Gold = 0;             // the coins a free-coins row pays once the app is installed
};

}  // namespace GameScripts
