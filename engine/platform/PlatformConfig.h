#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.h"

namespace engine {

// How the local advert service behaves: adverts load and can be watched, never load, load slowly,
// or close at once (no reward).
enum class AdsMode { Available, Unavailable, Slow, CloseEarly };

// Settings of the local outside services: a JSON settings file (settings.json in the data folder, or the file
// named by --platform-settings=) and command-line flags, which win over the file.
struct PlatformConfig {
    // Set by flags or the file.
    std::optional<AdsMode> ads;
    std::optional<bool> signInSucceeds;
    std::optional<DateTime> fixedClock;  // local start time
    std::string settingsPath;
    // One line for each flag of ours whose value was refused ("--ads=sometimes: ...").
    std::vector<std::string> badFlags;

    // Set by the app.
    std::string dataDir;
    bool headless = false;

    // Set by the file.
    float advertSeconds = 5;  // length of the countdown
    float advertLoadSeconds = 1;
    float advertSlowLoadSeconds = 8;
    bool advertPausesApp = true;  // as on a phone, a full-screen advert pauses the application
    std::vector<std::string> installedApps;
    std::string storeUrl = "market://details?id={id}";
    std::string applicationId = "com.fivefold.game";
    // What the local stand-in of the network serves, in the content or the data folder: the image "downloads"
    // and the publisher's list of promoted apps (empty: no list arrives, the stored one stays).
    std::string imageSourceDir = "downloads";
    std::string promotionList = "downloads/promotion.json";
    std::string pushInboxPath;   // a JSON inbox file; empty: <dataDir>/push-inbox.json
    float pushPollSeconds = 1;

    // Consumes one of --ads=, --signin=, --clock=, --platform-settings=; returns false for any other
    // argument. A bad value is logged and leaves the setting as it was.
    bool ParseFlag(std::string_view arg);
    // Reads the settings file (missing: defaults, silently; malformed: a log line and defaults), then keeps
    // its paths inside the content or the data folder.
    void LoadSettings();
    // The settings a recording carries and a replay restores: the services' behaviour, never a path.
    static const std::vector<std::string>& RecordedServiceKeys();
    // The settings file in use: settingsPath, else settings.json in the data folder, else empty.
    std::string SettingsFile() const;

    // Paths that leave the data folder (or, for the downloads, the content) are dropped with a log line.
    void KeepPathsInside();

    AdsMode adsMode() const { return ads.value_or(AdsMode::Available); }

private:
    // False when there is no settings file to read or it is not a JSON object.
    bool ReadSettingsFile();
    void KeepDownloadsInside();
    // `path` made absolute inside the content (first) or the data folder; emptied with a log line when it
    // leaves both.
    void KeepInContentOrData(std::string& path, std::string_view kind) const;
};

std::optional<AdsMode> ParseAdsMode(std::string_view text);

}  // namespace engine
