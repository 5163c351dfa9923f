// The stored list of promoted apps, read as the menu's strip and free-coins list read it.
#include <algorithm>

#include "engine/platform/Links.h"
#include "fuzz/FuzzSupport.h"
#include "game/services/PromotedApps.h"

using GameScripts::AppInfo;
using GameScripts::PromotedApps;

// Parses the list straight from memory, checks every app kept against the limits PromotedApps
// itself declares, then asks for the candidates as seen by one package and checks that this
// package is not among them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto apps = PromotedApps::Parse(fuzz::Bytes(data, size));
    fuzz::Require(apps.size() <= PromotedApps::kMaxApps, "the list is read up to its limit");
    for (const AppInfo& app : apps) {
        fuzz::Require(engine::Links::IsValidPackageId(app.PackageName), "every app kept has a package id");
        fuzz::Require(app.Gold >= 0 && app.Gold <= PromotedApps::kMaxGold, "every reward is within range");
        fuzz::Require(app.Name.size() <= PromotedApps::kMaxText && app.URL.size() <= PromotedApps::kMaxAddress &&
                          app.IconURL.size() <= PromotedApps::kMaxAddress,
                      "no text is longer than its limit");
    }
    // Taking the first app's package as the game's own makes sure the filter has an entry to drop.
    // An empty list uses a fixed id, and the size check then demands no candidates at all.
    const std::string own = apps.empty() ? "com.fivefold.game" : apps.front().PackageName;
    const auto candidates = PromotedApps::Candidates(apps, own);
    fuzz::Require(candidates.size() <= apps.size(), "candidates come from the list");
    // Every match must go, not just the first: a list that holds the own package twice has to lose
    // both entries.
    fuzz::Require(std::none_of(candidates.begin(), candidates.end(),
                               [&](const AppInfo& a) { return a.PackageName == own; }),
                  "the game never promotes itself");
    return 0;
}
