/*
 * Checks how PromotedApps turns a JSON listing into AppInfo entries and picks which of them a game
 * may promote. App and List build well-formed listings, and a test then spoils or overrides a
 * single member to see the effect. Parse is expected to drop a bad entry with one log line and
 * keep its neighbours, and to return an empty list when the document has the wrong shape.
 * Candidates works on the parsed result, guided by the entry whose package is the game's own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/PromotedApps.h"

namespace {

using GameScripts::AppInfo;
using GameScripts::PromotedApps;
using nlohmann::json;

constexpr const char* kOwn = "com.fivefold.game";

// Builds a valid entry whose zorder equals its id and whose gold is the text "100". Ids therefore
// have to be whole numbers, or the entry would be refused for its zorder.
json App(const std::string& id, const std::string& package, json extra = json::object()) {
    json app = {{"id", id}, {"appId", package}, {"packageName", package}, {"name", "App " + id},
                {"icon", "https://cdn.example/" + id + ".png"}, {"url", "https://store.example/" + id},
                {"zorder", id}, {"gold", "100"}};
    // update replaces members that already exist, so an extra of {"gold", 250} turns the text
    // "100" into the number 250 and leaves the rest alone.
    app.update(extra);
    return app;
}

std::string List(std::vector<json> apps) { return json{{"_embedded", {{"apps", apps}}}}.dump(); }

std::vector<std::string> Ids(const std::vector<AppInfo>& apps) {
    std::vector<std::string> ids;
    for (const auto& a : apps) ids.push_back(a.Id);
    return ids;
}

// Every line the reader writes while `read` runs.
std::vector<std::string> LinesOf(const std::function<void()>& read) {
    std::vector<std::string> lines;
    // The listener writes into a local vector by reference, so it has to be removed before this
    // function returns.
    int id = engine::Log::AddListener([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    read();
    engine::Log::RemoveListener(id);
    return lines;
}

TEST(PromotedAppsTest, ReadsEveryMemberAndNumbersGivenAsTextOrAsNumbers) {
    // Both spellings are covered in one entry: zorder comes as the text "-3" and gold as the
    // number 250, and both must end up as integers.
    auto apps = PromotedApps::Parse(List({App("7", "com.a.b", {{"description", "fun"}, {"displayApp", "1,2"},
                                                               {"zorder", "-3"}, {"gold", 250}})}));
    ASSERT_EQ(apps.size(), 1u);
    const AppInfo& a = apps[0];
    EXPECT_EQ(a.Id, "7");
    EXPECT_EQ(a.AppId, "com.a.b");
    EXPECT_EQ(a.PackageName, "com.a.b");
    EXPECT_EQ(a.Description, "fun");
    EXPECT_EQ(a.IconURL, "https://cdn.example/7.png");
    EXPECT_EQ(a.Name, "App 7");
    EXPECT_EQ(a.URL, "https://store.example/7");
    EXPECT_EQ(a.Display_App, "1,2");
    EXPECT_EQ(a.zOrder, -3);
    EXPECT_EQ(a.Gold, 250);
}

TEST(PromotedAppsTest, ABadEntryIsLeftOutWithALineNamingItAndTheRestStands) {
    struct Case {
        const char* what;
        json extra;
        // The member name the log line has to mention.
        const char* reason;
    } cases[] = {
        {"no zorder", {{"zorder", nullptr}}, "zorder"},
        {"zorder not a number", {{"zorder", "first"}}, "zorder"},
        {"zorder with a tail", {{"zorder", "3x"}}, "zorder"},
        {"zorder beyond int", {{"zorder", "99999999999"}}, "zorder"},
        {"gold not a number", {{"gold", "lots"}}, "gold"},
        {"gold below zero", {{"gold", "-5"}}, "gold"},
        {"gold beyond the largest reward", {{"gold", std::to_string(PromotedApps::kMaxGold + 1)}}, "gold"},
        {"gold a fraction", {{"gold", 1.5}}, "gold"},
        {"name not text", {{"name", 12}}, "name"},
        {"overlong description", {{"description", std::string(PromotedApps::kMaxText + 1, 'a')}}, "description"},
        {"package that could build another key", {{"packageName", "a b/../c"}}, "packageName"},
        {"no package", {{"packageName", ""}}, "packageName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json bad = App("2", "com.bad.app", c.extra);
        // A null in the table means "leave the member out": update has put the null into the
        // entry, and the erase then removes the key altogether. The first row thus tests a missing
        // zorder, not a null one.
        if (c.extra.begin().value().is_null()) bad.erase(c.extra.begin().key());
        std::vector<AppInfo> apps;
        auto lines = LinesOf([&] { apps = PromotedApps::Parse(List({App("1", "com.a.b"), bad, App("3", "com.c.d")})); });
        EXPECT_EQ(Ids(apps), (std::vector<std::string>{"1", "3"}));
        // One bad entry gives exactly one line, so a listing with a single fault does not flood
        // the log.
        ASSERT_EQ(lines.size(), 1u);
        // The line names the entry by its zero-based place in the listing, not by its id: the bad
        // app has id "2" but stands at index 1, between "1" and "3".
        EXPECT_NE(lines[0].find("app 1"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
}

TEST(PromotedAppsTest, AListThatIsNotOneReadsAsEmpty) {
    // These fail at different depths: text that does not parse, a wrong root, a missing or wrongly
    // typed _embedded, apps as an object, and lastly a proper array whose elements are not
    // objects.
    for (const char* text : {"", "not json", "[]", R"({"apps": []})", R"({"_embedded": {"apps": {}}})",
                             R"({"_embedded": []})", R"({"_embedded": {"apps": [1, "two", null]}})"})
        EXPECT_TRUE(PromotedApps::Parse(text).empty()) << text;
}

TEST(PromotedAppsTest, OnlySoManyAppsAreRead) {
    std::vector<json> many;
    // Five entries over the limit, each valid and with its own id and package, so that only the
    // cap can be the reason for dropping any.
    for (size_t i = 0; i < PromotedApps::kMaxApps + 5; ++i) many.push_back(App(std::to_string(i), "com.app.n" + std::to_string(i)));
    EXPECT_EQ(PromotedApps::Parse(List(many)).size(), PromotedApps::kMaxApps);
}

TEST(PromotedAppsTest, TheGamesOwnEntryChoosesWhatItPromotesAndIsNeverPromoted) {
    // In the rows, displayApp is a comma-separated list of ids, and "3, 1" shows that a space
    // after the comma is accepted. The result for it is 1 then 3, so the order written in
    // displayApp does not decide the order of the candidates. Naming itself gives an empty list,
    // not a fall back to all. In the last row entry 8 is also the game's own but names nothing;
    // the answer {"2"} shows that entry 9 was used.
    struct Case {
        const char* what;
        std::vector<json> apps;
        std::vector<std::string> candidates;
    } cases[] = {
        {"no own entry: all", {App("1", "com.a.b"), App("2", "com.c.d")}, {"1", "2"}},
        {"own entry naming nothing: all but itself",
         {App("1", "com.a.b"), App("9", kOwn), App("2", "com.c.d")}, {"1", "2"}},
        {"own entry naming two ids",
         {App("1", "com.a.b"), App("2", "com.c.d"), App("3", "com.e.f"), App("9", kOwn, {{"displayApp", "3, 1"}})},
         {"1", "3"}},
        {"own entry naming itself", {App("1", "com.a.b"), App("9", kOwn, {{"displayApp", "9"}})}, {}},
        {"the first own entry counts",
         {App("9", kOwn, {{"displayApp", "2"}}), App("1", "com.a.b"), App("2", "com.c.d"), App("8", kOwn)},
         {"2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(PromotedApps::Candidates(PromotedApps::Parse(List(c.apps)), kOwn)), c.candidates) << c.what;
}

}  // namespace
