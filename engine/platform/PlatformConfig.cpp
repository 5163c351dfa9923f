/*
 * Builds the service settings from three layers: the defaults in the struct, the JSON file, and
 * the flags on top. ParseFlag has to run before LoadSettings, because a flag may name the file and
 * because ads, signin and clock are taken from the file only while they are still unset. Once the
 * file has been read or given up, the paths are confined to the content or data folder, and a path
 * that fits neither is emptied. Bad values do not stop the load; each leaves its setting as it
 * was.
 */
#include "engine/platform/PlatformConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"

namespace engine {

namespace {

using nlohmann::json;

// The value is converted in full before it is assigned, so a list with one element of the wrong
// type leaves the old list whole.
template <typename T>
void Read(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        out = it->get<T>();
    } catch (const json::exception&) {
        Log::Warning("Platform settings: \"{}\" has the wrong type; default kept", key);
    }
}

// A setting that a flag may already have given (the flag wins).
template <typename T, typename Parse>
void ReadChoice(const json& j, const char* key, Parse parse, std::optional<T>& out) {
    std::string text;
    Read(j, key, text);
    // With --ads=slow and "ads": "available" in the file, the mode stays slow. An empty text
    // counts as not given.
    if (out || text.empty()) return;
    out = parse(text);
    if (!out) Log::Warning("Platform settings: \"{}\" has an unknown value; default kept", key);
}

std::optional<bool> ParseSignIn(std::string_view v) {
    if (v == "ok") return true;
    if (v == "fail") return false;
    return std::nullopt;
}

}  // namespace

// The match is exact and case-sensitive; other text gives nullopt, which the callers report.
std::optional<AdsMode> ParseAdsMode(std::string_view v) {
    if (v == "available") return AdsMode::Available;
    if (v == "unavailable") return AdsMode::Unavailable;
    if (v == "slow") return AdsMode::Slow;
    if (v == "close-early") return AdsMode::CloseEarly;
    return std::nullopt;
}

bool PlatformConfig::ParseFlag(std::string_view arg) {
    auto eq = arg.find('=');
    if (arg.rfind("--", 0) != 0 || eq == std::string_view::npos) return false;
    // For "--ads=slow" eq is 5, so the name is the 3 characters from 2, "ads", and the value is
    // "slow". The prefix test above guarantees that eq is at least 2, so eq - 2 cannot wrap
    // around. Only the first '=' splits, so a path may contain more of them.
    std::string_view name = arg.substr(2, eq - 2), value = arg.substr(eq + 1);
    auto apply = [&](auto parsed, auto& field) {
        if (parsed) {
            field = *parsed;
            return;
        }
        Log::Warning("Ignoring --{}={}: unknown value", name, value);
        badFlags.push_back(fmt::format("--{}={}: unknown value", name, value));
    };
    // A refused value still ends in true: the flag was one of these, and badFlags tells the caller
    // what was wrong with it.
    if (name == "ads")
        apply(ParseAdsMode(value), ads);
    else if (name == "signin")
        apply(ParseSignIn(value), signInSucceeds);
    else if (name == "clock")
        apply(DateTime::ParseIso(value), fixedClock);
    else if (name == "platform-settings" && !value.empty())
        settingsPath = value;
    else if (name == "platform-settings")
        badFlags.emplace_back("--platform-settings needs a file");
    else
        return false;
    return true;
}

std::string PlatformConfig::SettingsFile() const {
    if (!settingsPath.empty()) return settingsPath;
    if (dataDir.empty()) return {};
    return (std::filesystem::path(dataDir) / "settings.json").string();
}

void PlatformConfig::LoadSettings() {
    // pushInboxPath is checked only after a successful read. Without a file it can only have come
    // from the program, and it is left as set.
    if (ReadSettingsFile())
        KeepPathsInside();
    else
        KeepDownloadsInside();  // the defaults, or what the program set
}

bool PlatformConfig::ReadSettingsFile() {
    std::string path = SettingsFile();
    if (path.empty()) return false;
    auto file = OutsideFile::Read(path, OutsideFile::kSettingsLimit, "Platform settings");
    if (!file.ok()) {
        // Only a file named by the user is worth a warning when missing; settings.json in the data
        // folder is optional.
        if (file.status == OutsideFile::Status::Missing && !settingsPath.empty())
            Log::Warning("Platform settings {} cannot be read; defaults used", path);
        return false;
    }
    json j = json::parse(file.text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("Platform settings {} is not a JSON object; defaults used", path);
        return false;
    }
    ReadChoice(j, "ads", ParseAdsMode, ads);
    ReadChoice(j, "signin", ParseSignIn, signInSucceeds);
    ReadChoice(j, "clock", DateTime::ParseIso, fixedClock);
    Read(j, "advertSeconds", advertSeconds);
    Read(j, "advertLoadSeconds", advertLoadSeconds);
    Read(j, "advertSlowLoadSeconds", advertSlowLoadSeconds);
    Read(j, "advertPausesApp", advertPausesApp);
    Read(j, "installedApps", installedApps);
    Read(j, "storeUrl", storeUrl);
    Read(j, "applicationId", applicationId);
    Read(j, "imageSourceDir", imageSourceDir);
    Read(j, "promotionList", promotionList);
    Read(j, "pushInboxPath", pushInboxPath);
    Read(j, "pushPollSeconds", pushPollSeconds);
    return true;
}

// The game reads and writes only inside its data folder and its content: a settings file that names a path
// elsewhere (the inbox is renamed and removed as it is read) loses that setting.
void PlatformConfig::KeepPathsInside() {
    if (!pushInboxPath.empty()) {
        auto inside = OutsideFile::Inside(dataDir, pushInboxPath, "Platform settings: pushInboxPath");
        // An emptied path makes Platform::Init fall back to push-inbox.json in the data folder.
        pushInboxPath = inside ? inside->string() : std::string();
    }
    KeepDownloadsInside();
}

void PlatformConfig::KeepDownloadsInside() {
    KeepInContentOrData(imageSourceDir, "Platform settings: imageSourceDir");
    KeepInContentOrData(promotionList, "Platform settings: promotionList");
}

void PlatformConfig::KeepInContentOrData(std::string& path, std::string_view kind) const {
    if (path.empty()) return;
    const std::string& content = ContentFile::contentRoot();
    // The content is tried first, so a relative path that fits both folders resolves there. An
    // absolute path inside the content survives the join unchanged, because an absolute right side
    // replaces the left.
    if (OutsideFile::IsInside(content, path))
        path = (std::filesystem::path(content) / path).string();
    else if (auto inside = OutsideFile::Inside(dataDir, path, kind))
        path = inside->string();
    else
        path.clear();
}

const std::vector<std::string>& PlatformConfig::RecordedServiceKeys() {
    // These names must match the keys in ReadSettingsFile, as nothing ties the two lists together.
    // A new setting that changes how a service behaves has to be added here by hand.
    static const std::vector<std::string> keys = {"ads",           "signin",
                                                  "clock",         "advertSeconds",
                                                  "advertLoadSeconds", "advertSlowLoadSeconds",
                                                  "advertPausesApp"};
    return keys;
}

}  // namespace engine
