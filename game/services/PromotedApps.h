#pragma once
#include <string_view>
#include <vector>

#include "game/services/AppInfo.h"

namespace GameScripts {

// The publisher's list of promoted apps: {"_embedded": {"apps": [{...}, ...]}}. It comes from outside, so it is
// read defensively: an entry with a missing or malformed member, a bad package identifier, a reward out of
// range or overlong text gets a log line and is left out; the rest of the list stands.
class PromotedApps {
public:
    PromotedApps() = delete;

    static constexpr size_t kMaxApps = 64;
    static constexpr size_t kMaxText = 512;       // name, description, ids
    static constexpr size_t kMaxAddress = 2048;   // icon and store addresses
    static constexpr int kMaxGold = 100000;

    static std::vector<AppInfo> Parse(std::string_view json);
    // The entries this game may promote: the game's own entry (the first with `ownPackage`) is never one of
    // them, and when its Display_App names ids, only entries with those ids are.
    static std::vector<AppInfo> Candidates(const std::vector<AppInfo>& apps, std::string_view ownPackage);
};

}  // namespace GameScripts
