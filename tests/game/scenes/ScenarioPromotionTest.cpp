/*
 * Launches the menu on a prepared data folder, walks to the main panel or the shop's free-coins
 * page with scripted presses, and checks what the promoted apps show, open and pay. The app list
 * goes from the promotion service, or from a list the test stores, into the saved preferences, and
 * both the strip and the page are built from it. Whatever a launch should find, such as settings,
 * a stored list or cached icons, has to be written before the boot. Icons come in after the
 * panels, so the tests let a few frames pass before looking at them. The last test uses the same
 * way to the main panel for the leaderboard and sign-in.
 */
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/ImageCache.h"
#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Social.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICanvas.h"
#include "game/services/DataManager.h"
#include "game/ui/menu/FreeCoinBox.h"
#include "game/ui/menu/MoreGamePanel.h"
#include "game/ui/menu/PopupController.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;

namespace {

using GameScripts::AppInstallSate;
using GameScripts::DataManager;
using GameScripts::FreeCoinBox;
using GameScripts::GameElement;
using GameScripts::MoreGamePanel;
using GameScripts::PlayerPrefManager;
using nlohmann::json;

// Both are in the local service's list, with different rewards: 300 coins for this one and 500 for
// the next. A payment credited from the wrong row would show in the sum.
constexpr const char* kLantern = "com.fivefold.lanternhollow";
constexpr const char* kTide = "com.fivefold.tidewright";
constexpr float kIconSide = 128;  // the served icons' size; the placeholder has no size of its own

// The cross-promotion pieces through the real menu: the more-games strip on the main panel and the free-coins
// page of the shop, read from the stored list (by default the local promotion service's list in content/).
class ScenarioPromotionTest : public ScenarioTest {
protected:
    // The local outside services of the next launch (settings.json in the data folder).
    void Settings(const json& settings) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the launch that reads it. Each call replaces the whole file: a second call drops the
        // keys of the first.
        std::ofstream(dataDir.Path() / "settings.json") << settings.dump();
    }
    // A stored list that stays: no promotion service answers.
    void StoredList(const json& list) const {
        // With an empty promotionList no service delivers a list that would take the place of the
        // one stored below.
        Settings({{"promotionList", ""}});
        Store([&] { engine::PlayerPrefs::SetString(GameScripts::PrefKeys::kCachedAds, list.dump()); });
    }
    // Reports failure by its result, so the caller's ASSERT_TRUE can end the test; an ASSERT in
    // here could not, as those need a void function. The panel must have settled, not merely have
    // appeared.
    bool ToMainPanel(std::vector<std::string> flags = {}) {
        if (!BootMenu(std::move(flags))) return false;
        Play(R"({"steps": [{"press": "btTouchToPlay"}, {"until": "PanelMainMenu", "maxFrames": 300}, {"run": 2}]})");
        return GameScripts::UIPanel::FindSettled("PanelMainMenu") != nullptr;
    }
    // True means the page is there, not that it has rows: an empty list still gets this far.
    bool ToFreeCoins() {
        if (!ToMainPanel()) return false;
        Play(R"({"steps": [{"press": "btAddMoney"}, {"until": "PanelShop", "maxFrames": 120},
                           {"press": "tgTabFreeCoins"}, {"run": 3}]})");
        return box() != nullptr;
    }
    // Keeps the data folder, so what the first session stored is what the second one finds. Rows
    // have to be looked up again afterwards.
    bool Relaunch() {
        Shutdown();
        return ToFreeCoins();
    }
    static FreeCoinBox* box() { return engine::World::Get().FindObjectOfType<FreeCoinBox>(); }
    static MoreGamePanel* strip() { return engine::World::Get().FindObjectOfType<MoreGamePanel>(); }
    // Needs the free-coins page, as box() is used without a check. Empty entries are left out and
    // the order of the page is kept, which the checks on Titles() rely on.
    static std::vector<GameElement*> rows() {
        std::vector<GameElement*> out;
        for (auto& r : box()->rows)
            if (r) out.push_back(r.get());
        return out;
    }
    // Gives null for a package without a row; the claim test uses that to show that a claimed app
    // is gone after a relaunch.
    static GameElement* Row(const std::string& package) {
        for (GameElement* r : rows())
            if (r->PackageName == package) return r;
        return nullptr;
    }
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (GameElement* r : rows()) titles.push_back(r->Title->text);
        return titles;
    }
    // The names on the slots that show.
    static std::vector<std::string> StripNames() {
        // Slots without an app are inactive, and their name texts are passed over. Callers compare
        // the names as a set, sorted or by count, since the order on the strip is not part of what
        // they check.
        std::vector<std::string> names;
        for (auto& slot : strip()->listGames)
            if (slot && slot->gameObject()->activeSelf()) names.push_back(slot->Name->text);
        return names;
    }
    // The two frames let the touch be handled before the caller reads coins, states or labels.
    void Press(GameElement* row) { Touch(row->installButton); Frame(2); }
    // Found by climbing from the rows' parent, so it is the view that scrolls these rows.
    static engine::ScrollView* list() { return box()->Content->gameObject()->GetComponentInParent<engine::ScrollView>(); }
    // Whether a finger on the middle of the row's button would land on it.
    static bool Pressable(GameElement* row) {
        // Every canvas is laid out first, as the rectangle and the raycast would otherwise go by
        // positions from before the last scroll.
        for (engine::UICanvas* canvas : engine::UICanvas::Sorted()) canvas->Layout();
        auto* rt = row->installButton->GetComponent<engine::RectTransform>();
        const engine::Rect& r = rt->rect();
        engine::Graphic* top = engine::EventSystem::Get().Raycast({r.x + r.w / 2, r.y + r.h / 2});
        // The topmost graphic may be a label on the button, so the check climbs to the Selectable
        // that owns it. A point that hits nothing, or that another control covers, counts as not
        // pressable.
        return top && top->gameObject()->GetComponentInParent<engine::Selectable>() == row->installButton.get();
    }
    // The id also serves as the zorder, the end of the store address and the shown name: id 8
    // gives "App 8" and an address ending in "/8". Gold is a string, which lets a test put in a
    // value that is no number.
    static json App(const std::string& id, const std::string& package, const std::string& gold = "100") {
        return {{"id", id}, {"appId", package}, {"packageName", package}, {"name", "App " + id},
                {"icon", "https://promo.fivefold.example/icons/tidewright.png"},
                {"url", "https://store.fivefold.example/" + id}, {"zorder", id}, {"gold", gold}};
    }
    // Wraps the apps in the same nesting the game reads from its stored list.
    static json List(std::vector<json> apps) { return {{"_embedded", {{"apps", apps}}}}; }
};

TEST_F(ScenarioPromotionTest, TheStripAndTheListShowThePromotedAppsOfTheStoredList) {
    ASSERT_TRUE(ToMainPanel());
    std::ifstream served(std::filesystem::path(engine::ContentFile::contentRoot()) / "downloads/promotion.json");
    // Compared as text, so even a change of spacing from parsing and writing the list again would
    // fail here.
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameScripts::PrefKeys::kCachedAds),
              std::string(std::istreambuf_iterator<char>(served), {}))
        << "the promotion service's list is stored as it came";
    ASSERT_TRUE(strip()->isLoaded);
    Frame(2);  // the icons arrive
    const std::vector<std::string> names = StripNames();
    // Four apps compete for three slots, so the test accepts any three of them but no repeats.
    const std::set<std::string> promoted = {"Lantern Hollow", "Tidewright", "Orbit Orchard", "Copper Comet"};
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u) << "no app twice";
    for (const auto& n : names) EXPECT_TRUE(promoted.count(n)) << n << ": the game never promotes itself";
    for (auto& slot : strip()->listGames) {
        EXPECT_TRUE(slot->Icon->gameObject()->activeSelf());
        // The size tells the two pictures apart: a served icon is 128 wide, the placeholder is
        // not.
        EXPECT_EQ(slot->Icon->sprite.nativeSize.x, kIconSide) << "the served icon, decoded";
    }

    // ToFreeCoins() boots anew, so the running game has to end first.
    Shutdown();
    ASSERT_TRUE(ToFreeCoins());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Lantern Hollow", "Tidewright", "Orbit Orchard", "Copper Comet"}))
        << "in list order";
    EXPECT_EQ(Row(kLantern)->Price->text, "+300");
    for (GameElement* r : rows()) {
        EXPECT_EQ(r->ButtonText->text, "Install");
        EXPECT_EQ(r->Icon->sprite.nativeSize.x, kIconSide);
    }
    EXPECT_TRUE(std::filesystem::exists(engine::ImageCache::CachePath("https://promo.fivefold.example/icons/tidewright.png")))
        << "a downloaded icon is kept in the cache";
}

TEST_F(ScenarioPromotionTest, AClaimPaysOnceAndAnAppStillInstallingPaysNothing) {
    ASSERT_TRUE(ToFreeCoins());
    // The checks below are made against this balance and this count of opened links, so neither
    // has to start at zero.
    const int coins = PlayerPrefManager::GetCoin();
    const size_t opened = engine::Links::opened().size();
    Press(Row(kLantern));
    ASSERT_EQ(engine::Links::opened().size(), opened + 1);
    EXPECT_EQ(engine::Links::opened().back(), "https://store.fivefold.example/apps/com.fivefold.lanternhollow");
    EXPECT_EQ(DataManager::GetAppState(kLantern), AppInstallSate::Installing);
    EXPECT_EQ(Row(kLantern)->ButtonText->text, "Installing");
    for (int i = 0; i < 3; ++i) Press(Row(kLantern));  // still not installed: the store again, no coins
    // One press before the loop and three in it make four store visits, and the balance must not
    // have moved.
    EXPECT_EQ(engine::Links::opened().size(), opened + 4);
    EXPECT_EQ(PlayerPrefManager::GetCoin(), coins);

    // The player installs it and comes back to the game.
    engine::Links::Configure({{kLantern}, "", false});
    // Regaining the focus is what makes the row look at the installed apps again; the label is
    // read straight after, with no frame between.
    engine::World::Get().NotifyFocus(true);
    EXPECT_EQ(Row(kLantern)->ButtonText->text, "Claim");
    Press(Row(kLantern));
    EXPECT_EQ(PlayerPrefManager::GetCoin(), coins + 300);
    EXPECT_EQ(DataManager::GetAppState(kLantern), AppInstallSate::Removed);
    EXPECT_EQ(Row(kLantern)->ButtonText->text, "Removed");
    for (int i = 0; i < 3; ++i) {
        GameElement* row = Row(kLantern);
        // Calls the handler directly, without going through the button, so the refusal to pay
        // twice has to come from the app's state and not from the button's look.
        row->OnOpenButtonClick();  // even pressed past its disabled look
        Frame();
    }
    EXPECT_EQ(PlayerPrefManager::GetCoin(), coins + 300);

    ASSERT_TRUE(Relaunch());
    EXPECT_EQ(Row(kLantern), nullptr) << "a claimed app is not offered again";
    // Four apps were offered and one has been claimed, which leaves three.
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(PlayerPrefManager::GetCoin(), coins + 300);
}

TEST_F(ScenarioPromotionTest, AnAppInstalledBeforeItWasOfferedShowsClaimAndLeavesTheStrip) {
    // Written before the launch, so the app counts as installed before the list is first shown.
    Settings({{"installedApps", {kTide}}});
    ASSERT_TRUE(ToMainPanel());
    const auto names = StripNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Tidewright"), 0);
    EXPECT_EQ(names.size(), 3u) << "the other three apps";
    Play(R"({"steps": [{"press": "btAddMoney"}, {"until": "PanelShop", "maxFrames": 120},
                       {"press": "tgTabFreeCoins"}, {"run": 3}]})");
    ASSERT_TRUE(box());
    EXPECT_EQ(Row(kTide)->ButtonText->text, "Claim");
    // The state is Installing although the store was never opened from here; that is what lets the
    // next press claim at once.
    EXPECT_EQ(DataManager::GetAppState(kTide), AppInstallSate::Installing);
    const int coins = PlayerPrefManager::GetCoin();
    Press(Row(kTide));
    // The second press must add nothing: the sum is 500 more, not 1000.
    Press(Row(kTide));
    EXPECT_EQ(PlayerPrefManager::GetCoin(), coins + 500);
}

TEST_F(ScenarioPromotionTest, ABadEntryIsSkippedAndTheOwnEntryChoosesTheRest) {
    json own = App("9", "com.fivefold.game", "0");
    // Picks apps by id: 5 is not named and drops out, 3 is named but its gold does not read as a
    // number, so 2 and 4 remain. The own entry stands behind the apps it names, so the choice
    // cannot depend on having read it first.
    own["displayApp"] = "2,3,4";
    json badGold = App("3", "com.fivefold.badgold", "lots");
    StoredList(List({App("2", "com.fivefold.two"), badGold, App("4", "com.fivefold.four"), own,
                     App("5", "com.fivefold.five")}));
    ASSERT_TRUE(ToFreeCoins());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"App 2", "App 4"}));
    ASSERT_TRUE(Relaunch());
    Play(R"({"steps": [{"press": "PanelShop/btBack"}, {"until": "PanelMainMenu", "maxFrames": 300}]})");
    auto names = StripNames();
    // Sorted because the strip may show the two in either order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"App 2", "App 4"})) << "the third slot is hidden";
}

TEST_F(ScenarioPromotionTest, ALongListScrollsByDragAndWheelToTheRowsBelowThePage) {
    std::vector<json> apps;
    // Seven apps with ids 2 to 8. Single digits sort the same as text and as numbers, so app8
    // comes last in either case.
    for (int i = 2; i <= 8; ++i) apps.push_back(App(std::to_string(i), "com.fivefold.app" + std::to_string(i)));
    StoredList(List(apps));
    ASSERT_TRUE(ToFreeCoins());
    ASSERT_EQ(rows().size(), 7u) << "every promoted app has its row";
    GameElement* last = Row("com.fivefold.app8");
    EXPECT_TRUE(Pressable(Row("com.fivefold.app2")));
    EXPECT_FALSE(Pressable(last)) << "below the page at first";
    const size_t opened = engine::Links::opened().size();
    // Rows are numbered from 0, so the seventh, app8, is GameElement6.
    Play(R"({"steps": [{"press": "GameElement6/installButton"}, {"run": 2}]})");
    EXPECT_EQ(engine::Links::opened().size(), opened) << "a press where the hidden row lies reaches nothing";
    EXPECT_EQ(DataManager::GetAppState("com.fivefold.app8"), AppInstallSate::NotInstall);

    Play(R"({"steps": [{"drag": "FreeCoinBox", "by": [0, -300], "frames": 12}, {"run": 90}]})");
    // The view must have come to rest, or the offset compared next could still be on its way.
    EXPECT_FALSE(list()->moving());
    EXPECT_FLOAT_EQ(list()->offset().y, list()->maxOffset().y) << "dragged to the end, where it rests";
    // Guards the check before it: a list that fits the page has a maximum of 0 and would pass
    // without scrolling.
    EXPECT_GT(list()->offset().y, 0);
    ASSERT_TRUE(Pressable(last));
    Play(R"({"steps": [{"press": "GameElement6/installButton"}, {"run": 2}]})");
    // The count from before the hidden press still holds, as that press opened nothing.
    ASSERT_EQ(engine::Links::opened().size(), opened + 1) << "the row scrolled into view takes the press";
    EXPECT_EQ(engine::Links::opened().back(), "https://store.fivefold.example/8");
    EXPECT_EQ(DataManager::GetAppState("com.fivefold.app8"), AppInstallSate::Installing);
    EXPECT_FALSE(Pressable(Row("com.fivefold.app2"))) << "the first row went up out of the page";

    Play(R"({"steps": [{"wheel": 3, "at": "FreeCoinBox"}, {"run": 60}]})");
    EXPECT_FLOAT_EQ(list()->offset().y, 0) << "the wheel turned it back to the top";
    EXPECT_TRUE(Pressable(Row("com.fivefold.app2")));
    EXPECT_FALSE(Pressable(last));
}

TEST_F(ScenarioPromotionTest, TheKeysMoveDownTheListBringingEachRowIntoViewAndEnterPressesIt) {
    std::vector<json> apps;
    for (int i = 2; i <= 8; ++i) apps.push_back(App(std::to_string(i), "com.fivefold.app" + std::to_string(i)));
    StoredList(List(apps));
    ASSERT_TRUE(ToFreeCoins());
    GameElement* last = Row("com.fivefold.app8");
    ASSERT_FALSE(Pressable(last));
    Play(R"({"steps": [{"key": "DownArrow"}, {"run": 1}]})");  // the first key shows the focus
    // Puts the focus on the first row, so the number of key presses needed is known wherever the
    // first key left it.
    engine::FocusNavigation::Get().Select(Row("com.fivefold.app2")->installButton.get());
    // From app2 to app8 is six steps. The frames after each key give the list time to scroll
    // before the next.
    for (int i = 0; i < 6; ++i) Play(R"({"steps": [{"key": "DownArrow"}, {"run": 20}]})");
    ASSERT_EQ(engine::FocusNavigation::Get().selected(), last->installButton.get()) << "down the rows, one a key";
    EXPECT_TRUE(Pressable(last)) << "scrolled into view";
    const size_t opened = engine::Links::opened().size();
    Play(R"({"steps": [{"key": "Return"}, {"run": 2}]})");
    ASSERT_EQ(engine::Links::opened().size(), opened + 1);
    EXPECT_EQ(engine::Links::opened().back(), "https://store.fivefold.example/8");
    // The focus object is shared through Get(), so the selection is dropped rather than left
    // pointing at a row of this test.
    engine::FocusNavigation::Get().Clear();
}

TEST_F(ScenarioPromotionTest, WithNoStoredListTheStripHidesAndTheListStaysEmpty) {
    // No service and nothing stored: the game has no list at all, which is a different case from a
    // list without usable apps.
    Settings({{"promotionList", ""}});
    ASSERT_TRUE(ToMainPanel());
    EXPECT_TRUE(StripNames().empty());
    Play(R"({"steps": [{"press": "btAddMoney"}, {"until": "PanelShop", "maxFrames": 120},
                       {"press": "tgTabFreeCoins"}, {"run": 3}]})");
    EXPECT_TRUE(rows().empty());
}

TEST_F(ScenarioPromotionTest, AMissingOrBadIconShowsThePlaceholderAndABadCachedIconIsFetchedAgain) {
    json missing = App("2", "com.fivefold.two");
    // No such picture is served, so this icon fails on each load, while the other one can be
    // downloaded.
    missing["icon"] = "https://promo.fivefold.example/icons/none.png";
    json broken = App("3", "com.fivefold.three");
    broken["icon"] = "https://promo.fivefold.example/icons/orbit-orchard.png";
    StoredList(List({missing, broken}));
    // An earlier session cached a picture that no longer decodes.
    const auto cache = dataDir.Path() / "image-cache";
    std::filesystem::create_directories(cache);
    // The name is derived from the address, so the bad file lies exactly where the game will look
    // for that icon.
    const std::string brokenFile = engine::ImageCache::CacheFileName(broken["icon"].get<std::string>());
    std::ofstream(cache / brokenFile) << "not a picture";
    ASSERT_TRUE(ToMainPanel());
    ASSERT_EQ(StripNames().size(), 2u) << "both slots stay, each with the placeholder";
    for (auto& slot : strip()->listGames)
        if (slot->gameObject()->activeSelf()) EXPECT_NE(slot->Icon->sprite.nativeSize.x, kIconSide) << slot->Name->text;
    // The strip's load finds the file, fails to decode it and removes it. That clears the way for
    // the shop's load, which finds nothing cached and downloads the icon.
    EXPECT_FALSE(std::filesystem::exists(cache / brokenFile)) << "the bad cached picture is deleted";

    // The shop's rows load later: the broken one is downloaded again, the missing one keeps its placeholder.
    Play(R"({"steps": [{"press": "btAddMoney"}, {"until": "PanelShop", "maxFrames": 120},
                       {"press": "tgTabFreeCoins"}, {"run": 3}]})");
    ASSERT_EQ(rows().size(), 2u) << "a row stays with its reward, whatever its icon";
    EXPECT_NE(Row("com.fivefold.two")->Icon->sprite.nativeSize.x, kIconSide);
    EXPECT_TRUE(Row("com.fivefold.two")->Icon->gameObject()->activeSelf());
    EXPECT_EQ(Row("com.fivefold.three")->Icon->sprite.nativeSize.x, kIconSide);
    EXPECT_TRUE(std::filesystem::exists(cache / brokenFile)) << "and cached again";
}

TEST_F(ScenarioPromotionTest, TheLeaderboardButtonShowsTheBoardAfterSignInAndNothingWhenSignInFails) {
    ASSERT_TRUE(ToMainPanel({"--signin=ok"}));
    Play(R"({"steps": [{"press": "tgMenu"}, {"run": 20}, {"press": "btLeaderboard"}, {"run": 3}]})");
    auto screen = engine::Social::screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title, "Leaderboard");
    EXPECT_TRUE(engine::Platform::CoversGame()) << "the board covers the game and takes its input";
    // One press of Back has to be used up by the board; if it reached the menu as well, the quit
    // question would come up.
    Play(R"({"steps": [{"key": "Escape"}, {"run": 2}]})");
    EXPECT_FALSE(engine::Social::screen());
    EXPECT_FALSE(GameScripts::PopupController::isShowing()) << "Back closed only the board, no quit question";

    // The sign-in result is a launch flag, so the failing case needs a launch of its own.
    Shutdown();
    ASSERT_TRUE(ToMainPanel({"--signin=fail"}));
    Play(R"({"steps": [{"press": "tgMenu"}, {"run": 20}, {"press": "btLeaderboard"}, {"run": 3}]})");
    EXPECT_FALSE(engine::Social::screen());
}

}  // namespace
