/*
 * Reads the promotion list from JSON text and selects the apps this game may show. Parse walks the
 * array and passes each element to ReadEntry, which returns a complete AppInfo or a reason for the
 * log. Candidates then works on the parsed entries: the game's own entry supplies the ids to
 * filter by, and SplitIds takes that text apart. Neither step changes its input or keeps state.
 */
#include "game/services/PromotedApps.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Links.h"

namespace GameScripts {

namespace {

using nlohmann::json;

// Pairs a JSON key with the AppInfo field it fills and the field's limit in bytes, so one loop in
// ReadEntry handles all text members.
struct Member {
    const char* key;
    std::string AppInfo::*field;
    size_t limit;
};
constexpr size_t kText = PromotedApps::kMaxText, kAddress = PromotedApps::kMaxAddress;
const Member kTextMembers[] = {
    {"id", &AppInfo::Id, kText},          {"appId", &AppInfo::AppId, kText},
    {"packageName", &AppInfo::PackageName, kText}, {"description", &AppInfo::Description, kText},
    {"icon", &AppInfo::IconURL, kAddress}, {"name", &AppInfo::Name, kText},
    {"url", &AppInfo::URL, kAddress},      {"displayApp", &AppInfo::Display_App, kText},
};

// Integer text ("12"), as the list writes its numbers; a plain JSON integer is taken too.
std::optional<int> ReadInt(const json& entry, const char* key, int min, int max) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    long long value = 0;
    if (it->is_number_integer()) {
        value = it->get<long long>();
    } else if (it->is_string()) {
        const auto& text = it->get_ref<const std::string&>();
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that does not fit, so "12abc" parses as 12 and
        // is refused only because `end` falls short of the text's end. A number too large for long
        // long is reported through `ec`.
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // The range is tested before narrowing, so "3000000000" is refused instead of wrapping into a
    // wrong int.
    if (value < min || value > max) return std::nullopt;
    return static_cast<int>(value);
}

// The entry, or nothing with the reason it is left out in `why`.
std::optional<AppInfo> ReadEntry(const json& entry, std::string& why) {
    auto fail = [&why](std::string reason) {
        why = std::move(reason);
        return std::nullopt;
    };
    if (!entry.is_object()) return fail("is not an object");
    AppInfo app;
    for (const Member& m : kTextMembers) {
        auto it = entry.find(m.key);
        // An absent or null text member leaves its field empty and does not by itself drop the
        // entry, unlike zorder and gold, which must be present.
        if (it == entry.end() || it->is_null()) continue;
        if (!it->is_string()) return fail(std::string(m.key) + " is not text");
        const auto& text = it->get_ref<const std::string&>();
        if (text.size() > m.limit) return fail(std::string(m.key) + " is too long");
        app.*m.field = text;
    }
    if (!engine::Links::IsValidPackageId(app.PackageName)) return fail("packageName is not a package id");
    auto zorder = ReadInt(entry, "zorder", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!zorder) return fail("zorder is not integer text");
    auto gold = ReadInt(entry, "gold", 0, PromotedApps::kMaxGold);
    if (!gold) return fail("gold is not integer text from 0 to " + std::to_string(PromotedApps::kMaxGold));
    app.zOrder = *zorder;
    app.Gold = *gold;
    return app;
}

// Splits at commas, trims spaces and tabs and drops blank pieces: " 3, ,7" gives "3" and "7".
std::vector<std::string> SplitIds(std::string_view list) {
    std::vector<std::string> ids;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view id = list.substr(0, comma);
        const size_t first = id.find_first_not_of(" \t"), last = id.find_last_not_of(" \t");
        if (first != std::string_view::npos) ids.emplace_back(id.substr(first, last - first + 1));
        // Needed to end the loop: npos + 1 wraps to 0, so the last id would be read again forever.
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return ids;
}

}  // namespace

std::vector<AppInfo> PromotedApps::Parse(std::string_view text) {
    std::vector<AppInfo> apps;
    if (text.empty()) return apps;
    // With exceptions off, invalid JSON gives a discarded value, which is not an object and so
    // ends in the warning below.
    const json root = json::parse(text, nullptr, false);
    const json* list = nullptr;
    // Each level is checked before it is indexed, because [] on a const json must not be used with
    // a missing key.
    if (root.is_object() && root.contains("_embedded") && root["_embedded"].is_object() &&
        root["_embedded"].contains("apps") && root["_embedded"]["apps"].is_array())
        list = &root["_embedded"]["apps"];
    if (!list) {
        engine::Log::Warning("Promotion list: no _embedded.apps array; no app is promoted");
        return apps;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        // Counts accepted entries, so those left out do not use up the limit, and the warning
        // appears only when further elements remain.
        if (apps.size() == kMaxApps) {
            engine::Log::Warning("Promotion list: only the first {} apps are read", kMaxApps);
            break;
        }
        std::string why;
        if (auto app = ReadEntry((*list)[i], why)) apps.push_back(std::move(*app));
        else engine::Log::Warning("Promotion list: app {} {}; left out", i, why);
    }
    return apps;
}

std::vector<AppInfo> PromotedApps::Candidates(const std::vector<AppInfo>& apps, std::string_view ownPackage) {
    auto own = std::find_if(apps.begin(), apps.end(), [&](const AppInfo& a) { return a.PackageName == ownPackage; });
    // No own entry, or a list with nothing but blanks and commas, gives no ids, and then every
    // other app is a candidate. "3,7" keeps only the entries whose Id is 3 or 7, in the order of
    // `apps`.
    const std::vector<std::string> ids = own == apps.end() ? std::vector<std::string>() : SplitIds(own->Display_App);
    std::vector<AppInfo> candidates;
    for (const AppInfo& app : apps) {
        if (app.PackageName == ownPackage) continue;  // the game never promotes itself
        if (!ids.empty() && std::find(ids.begin(), ids.end(), app.Id) == ids.end()) continue;
        candidates.push_back(app);
    }
    return candidates;
}

}  // namespace GameScripts
