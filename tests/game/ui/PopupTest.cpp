// The popup stack, the message and question popup, the buy-coin popup, the rating popup and toasts.
#include "engine/platform/Adverts.h"
#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "game/ui/menu/RewardedVideo.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/ui/menu/PanelDefaultPopup.h"
#include "game/ui/menu/PanelPopupBuyCoin.h"
#include "game/ui/menu/PanelPopupRateGame.h"
#include "game/ui/menu/PopupController.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using GameScripts::CanCancel;
using GameScripts::OnNo;
using GameScripts::OnOk;
using GameScripts::OnYes;
using GameScripts::PanelDefaultPopup;
using GameScripts::PlayerPrefManager;
using GameScripts::PopupController;
using GameScripts::PopupTitle;

// Gives each test a newly created popup controller on top of the HUD fixture. The list of opened
// links is emptied first because the rating tests count its entries and expect none from an
// earlier test.
class PopupTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::Links::ClearOpened();
        PopupController::Create();
        Frame();
    }
    // These accessors dereference the controller and its panels unchecked, so they are valid only
    // once SetUp has called Create().
    static PopupController& popups() { return *PopupController::instance; }
    static PanelDefaultPopup& message() { return *popups().defaultPopup; }
    static GameScripts::PanelPopupBuyCoin& buyCoin() { return *popups().buyCoinPopup; }
    static GameScripts::PanelPopupRateGame& rate() { return *popups().rateGamePopup; }
    // Long enough for any slide to end.
    static void Settle() { Run(1.2f); }
    // The release gets a frame of its own, so a second Back() is a new press and not a key still
    // held. The closing slide is not waited for; callers follow with Settle().
    static void Back() {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        Frame();
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        Frame();
    }
};

TEST_F(PopupTest, BackClosesOnlyTheTopPopupAndThenTheOneBelow) {
    PopupController::ShowPopup("first");
    PopupController::ShowBuyCoinPopup(100);
    Settle();
    ASSERT_EQ(PopupController::popupShowingCount(), 2);
    // showIndex counts from 1 at the bottom of the stack, so the popup whose index equals the
    // showing count is the one Back acts on.
    EXPECT_EQ(message().showIndex, 1);
    EXPECT_EQ(buyCoin().showIndex, 2);
    Back();
    Settle();
    EXPECT_FALSE(buyCoin().isShowing());
    EXPECT_TRUE(message().isShowing()) << "only the top popup closes";
    Back();
    Settle();
    EXPECT_FALSE(message().isShowing());
    EXPECT_FALSE(PopupController::isShowing());
}

TEST_F(PopupTest, PopupsClosedOutOfOrderLeaveNoneThatBackCannotClose) {
    PopupController::ShowPopup("bottom");
    PopupController::ShowBuyCoinPopup(100);
    rate().Show();
    Settle();
    ASSERT_EQ(PopupController::popupShowingCount(), 3);
    message().OnClickOk();  // the bottom one goes first (the others cover it)
    Settle();
    ASSERT_EQ(PopupController::popupShowingCount(), 2);
    // Closing index 1 moves buy-coin from 2 to 1 and rating from 3 to 2. The highest index equals
    // the count again, which is what lets the two Back presses below find a popup each time.
    EXPECT_EQ(buyCoin().showIndex, 1) << "the others close up";
    EXPECT_EQ(rate().showIndex, 2);
    Back();
    Settle();
    EXPECT_FALSE(rate().isShowing());
    Back();
    Settle();
    EXPECT_FALSE(buyCoin().isShowing()) << "Back still reaches the last one";
}

TEST_F(PopupTest, BackRunsOkOnAPlainMessageNoOnAQuestionAndNothingWhenItCanBeCancelled) {
    // ok and no are the expected numbers of calls after one Back. The question case counts its Yes
    // answer in the ok slot, so its 0 there means that Back did not answer Yes.
    struct Case {
        const char* name;
        std::function<void(int&, int&)> show;
        int ok, no;
    };
    const Case cases[] = {
        {"OK", [](int& ok, int&) { PopupController::ShowPopup("m", PopupTitle{}, OnOk([&ok] { ++ok; })); }, 1, 0},
        {"OK, cancel",
         [](int& ok, int&) { PopupController::ShowPopup("m", PopupTitle{}, OnOk([&ok] { ++ok; }), CanCancel::Yes); }, 0, 0},
        {"Yes, No",
         [](int& yes, int& no) { PopupController::ShowPopup("q", OnYes([&yes] { ++yes; }), OnNo([&no] { ++no; })); }, 0, 1},
    };
    for (const Case& c : cases) {
        // The callbacks keep references to these two locals, so the popup has to be answered and
        // closed before the iteration ends.
        int ok = 0, no = 0;
        c.show(ok, no);
        Settle();
        Back();
        Settle();
        EXPECT_FALSE(message().isShowing()) << c.name;
        EXPECT_EQ(ok, c.ok) << c.name;
        EXPECT_EQ(no, c.no) << c.name;
    }
}

TEST_F(PopupTest, AMessageAskedForWhileOneShowsWaitsItsTurn) {
    PopupController::ShowPopup("one");
    PopupController::ShowPopup("two");
    Settle();
    EXPECT_EQ(message().txtContent->text, "one");
    // Only waiting messages are counted: two were asked for, one is on screen, one is queued.
    EXPECT_EQ(message().queued(), 1u);
    Tap(message().btOk.get());
    // Two waits in a row: time for the first message to slide out, then for the queued one to
    // slide in.
    Settle();
    Settle();
    EXPECT_TRUE(message().isShowing()) << "the second message comes after the first";
    EXPECT_EQ(message().txtContent->text, "two");
}

TEST_F(PopupTest, AnAnswerIsTakenOnceHoweverFastTheTaps) {
    int yes = 0;
    PopupController::ShowPopup("q", OnYes([&yes] { ++yes; }), OnNo{});
    Settle();
    // No frame runs between the two calls, so the popup is still closing at the second one. The
    // answer has to be locked by the first press itself, not by the end of the slide.
    message().OnClickOk();
    message().OnClickOk();
    Settle();
    EXPECT_EQ(yes, 1);
}

TEST_F(PopupTest, PopupsMoveWhileTheGameIsPaused) {
    // Scaled time stands still from here on, so the popup can only settle and close if its slides
    // run on unscaled time.
    engine::Time::timeScale = 0;
    PopupController::ShowPopup("paused");
    Settle();
    EXPECT_TRUE(message().isSettled());
    Tap(message().btOk.get());
    Settle();
    EXPECT_FALSE(message().isShowing());
}

TEST_F(PopupTest, BuyCoinRoundsUpAndPaysTheDeficitWithTheGemsHeldAtTheBuyPress) {
    struct Case {
        int coins, gems;
    };
    // One gem buys 20 coins and a started gem counts whole: 20 coins cost 1, 21 cost 2, 400 cost
    // 20, and 0 cost nothing.
    for (Case c : {Case{1, 1}, Case{20, 1}, Case{21, 2}, Case{0, 0}, Case{400, 20}})
        EXPECT_EQ(GameScripts::PanelPopupBuyCoin::GemsFor(c.coins), c.gems) << c.coins;

    PlayerPrefManager::SetCoin(100);
    // The deficit is the price less the coins held: 530 - 100 = 430. A price of 50 is already
    // covered by the 100 held and gives 0, not -50.
    EXPECT_EQ(GameScripts::PanelPopupBuyCoin::CoinDeficit(530), 430);
    EXPECT_EQ(GameScripts::PanelPopupBuyCoin::CoinDeficit(50), 0);
    PlayerPrefManager::SetGem(0);
    int bought = 0;
    PopupController::ShowBuyCoinPopup(430, [&bought] { ++bought; });
    // 430 / 20 = 21.5, rounded up to 22. The price is known at once, even though no gems are held
    // when the popup opens.
    EXPECT_EQ(buyCoin().gemNeedPay(), 22);
    PlayerPrefManager::SetGem(30);  // a reward came in while the popup was open
    Settle();
    buyCoin().OnClickBuy();
    buyCoin().OnClickBuy();  // a double tap
    Settle();
    // One purchase takes 22 of the 30 gems and leaves 8, and adds 430 coins to the 100 held, which
    // makes 530.
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(PlayerPrefManager::GetGem(), 8) << "paid once, from the balance at the press";
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 530);
}

TEST_F(PopupTest, BuyCoinWithoutGemsSaysSoAndASecondOpenIsIgnoredWhileItShows) {
    // 100 coins cost 5 gems, so a single gem falls short. The coin balance is not set here; the 0
    // expected below is the one the fixture starts with.
    PlayerPrefManager::SetGem(1);
    PopupController::ShowBuyCoinPopup(100);
    PopupController::ShowBuyCoinPopup(5000);
    EXPECT_EQ(buyCoin().coinWantBuy(), 100) << "the second open is ignored";
    Settle();
    Tap(buyCoin().btBuyCoin.get());
    Settle();
    EXPECT_EQ(PlayerPrefManager::GetGem(), 1);
    EXPECT_EQ(PlayerPrefManager::GetCoin(), 0);
    EXPECT_TRUE(message().isShowing());
    EXPECT_EQ(message().txtContent->text, "You have not enough gems !");
}

TEST_F(PopupTest, RatingBlinksWithoutAStarMailsForOneToFourAndNeverAsksOnceRated) {
    rate().Show();
    Settle();
    rate().OnClickSubmitStar();
    Settle();
    EXPECT_TRUE(rate().isShowing()) << "no star chosen: the popup stays";
    rate().OnClickChooseRateStar(3);
    rate().OnClickSubmitStar();
    Settle();
    EXPECT_FALSE(rate().isShowing());
    EXPECT_TRUE(PlayerPrefManager::IsPlayerRatedGame());
    ASSERT_EQ(engine::Links::opened().size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests for a prefix; the rest
    // of the address is left open.
    EXPECT_EQ(engine::Links::opened()[0].rfind("mailto:", 0), 0u) << engine::Links::opened()[0];
    rate().Show();
    Settle();
    EXPECT_FALSE(rate().isShowing()) << "rated: never again";
}

TEST_F(PopupTest, FiveStarsOnlyThank) {
    rate().Show();
    Settle();
    rate().OnClickChooseRateStar(5);
    rate().OnClickSubmitStar();
    Settle();
    // Five stars set the rated flag just as three do, but open no link.
    EXPECT_TRUE(engine::Links::opened().empty());
    EXPECT_TRUE(PlayerPrefManager::IsPlayerRatedGame());
}

TEST_F(PopupTest, ToastsAreNoPopupsAndGoBackToThePoolOnceFaded) {
    PopupController::ShowToast("a", GameScripts::ToastPost::Top);
    PopupController::ShowToast("b", GameScripts::ToastPost::Center);
    EXPECT_FALSE(PopupController::isShowing());
    // Taken while both toasts are out, so the pool's count leaves them out and must grow by
    // exactly 2 when they return.
    const int before = popups().textPooling.Count();
    Run(3.2f);
    EXPECT_EQ(popups().textPooling.Count(), before + 2) << "both faded and returned";
}

TEST_F(PopupTest, AToastShownWhileAnotherIsInViewStartsALineBelowIt) {
    using GameScripts::ToastPost;
    // Finds the visible toasts by object name and alpha. The alpha test is needed because a faded
    // toast goes back to the pool instead of being destroyed, so its object may still turn up in
    // the search.
    auto live = [] {
        std::vector<engine::Text*> all, texts;
        engine::World::Get().FindObjectsOfType(all);
        for (auto* t : all)
            if (t->gameObject()->name() == "Toast" && t->color.a > 0) texts.push_back(t);
        return texts;
    };
    auto y = [](engine::Text* t) { return t->GetComponent<engine::RectTransform>()->anchoredPosition.y; };
    PopupController::ShowToast("Completed!", ToastPost::Center);
    // Read before any frame runs, so this is the untouched starting height, not one the toast has
    // already risen to. front() relies on the toast being visible at once.
    const float anchor = y(live().front());
    Run(0.5f);
    PopupController::ShowToast("Completed!", ToastPost::Center);
    PopupController::ShowToast("elsewhere", ToastPost::Top);
    auto shown = live();
    ASSERT_EQ(shown.size(), 3u) << "every toast shows";
    engine::Text* first = nullptr;
    engine::Text* second = nullptr;
    for (auto* t : shown) {
        if (t->text != "Completed!") {
            EXPECT_FLOAT_EQ(y(t), popups().topPos->anchoredPosition.y) << "another place is not pushed";
            continue;
        }
        (first ? second : first) = t;
    }
    ASSERT_TRUE(first && second);
    // The search does not say which of the two equal texts came first. The older toast has risen
    // and the newer starts below it, so the higher one is taken as first.
    if (y(first) < y(second)) std::swap(first, second);
    // The height of the toast's own rectangle is the line step, so the expected gap follows the
    // layout and not a fixed number.
    const float line = first->GetComponent<engine::RectTransform>()->sizeDelta.y;
    EXPECT_GT(y(first), anchor) << "the first has risen";
    EXPECT_NEAR(y(first) - y(second), line, 0.01f) << "the second right under it";
    Run(1.f);
    EXPECT_NEAR(y(first) - y(second), line, 0.01f) << "and they rise together, apart";
    Run(3.f);
    EXPECT_TRUE(live().empty());
    PopupController::ShowToast("Completed!", ToastPost::Center);
    EXPECT_FLOAT_EQ(y(live().front()), anchor) << "with none left in view, a toast starts at its place again";
}

// Adds a platform with simulated adverts to the popup fixture. The platform is global, so it is
// reset after each test to keep one test's advert mode out of the next.
class RewardedVideoTest : public PopupTest {
protected:
    void TearDown() override {
        engine::Platform::Reset();
        PopupTest::TearDown();
    }
    // Adverts are initialized after the platform has its config, since mode and timings come from
    // there. The 0.3 s run outlasts the 0.1 s load, so an available video is ready when Show is
    // called.
    static void Ads(engine::AdsMode mode) {
        engine::PlatformConfig config;
        config.headless = true;
        config.ads = mode;
        config.advertSeconds = 1;
        config.advertLoadSeconds = 0.1f;
        engine::Platform::Init(config);
        engine::Adverts::Initialize();
        Run(0.3f);
    }
};

TEST_F(RewardedVideoTest, AVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        engine::AdsMode mode;
        int rewards;
        const char* message;
    };
    // An empty message stands for no popup at all: a video watched to its end pays 1 reward and
    // shows no message.
    const Case cases[] = {
        {engine::AdsMode::Available, 1, ""},
        {engine::AdsMode::CloseEarly, 0, "Please wait video end !"},
        {engine::AdsMode::Unavailable, 0, "No ads available !"},
    };
    for (const Case& c : cases) {
        Ads(c.mode);
        int rewards = 0;
        auto* owner = engine::GameObject::Create("Panel");
        GameScripts::RewardedVideo::Show(owner, {true, "video.wait_end", {}, {}}, [&rewards] { ++rewards; });
        // Two seconds cover the one-second video and the result that follows it.
        Run(2);
        EXPECT_EQ(rewards, c.rewards) << static_cast<int>(c.mode);
        EXPECT_EQ(message().isShowing() ? message().txtContent->text : "", c.message) << static_cast<int>(c.mode);
        // The message has to go before the next case. Left open, it would keep its old text on
        // screen and make the next message wait in the queue.
        if (message().isShowing()) message().OnClickOk();
        Run(1.2f);
        engine::Object::Destroy(owner);
        Frame();
    }
}

TEST_F(RewardedVideoTest, AResultForAPanelThatHasGoneGrantsAndShowsNothing) {
    Ads(engine::AdsMode::CloseEarly);
    int rewards = 0;
    auto* owner = engine::GameObject::Create("Panel");
    GameScripts::RewardedVideo::Show(owner, {}, [&rewards] { ++rewards; });
    // The owner goes before another frame runs, and Run(2) then gives the video time to end with
    // its panel gone.
    engine::Object::Destroy(owner);
    Run(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(PopupController::isShowing());
}

}  // namespace

namespace {

// A bare callback or text converts to none of the popup's argument types, so neither form of ShowPopup can take
// a lambda meant for another place, and the plain OK form cannot be reached by a call meant for the question.
auto kLambda = [] {};
// These checks run at compile time and cover implicit conversion only. Naming the type, as in
// OnOk(lambda), still works and is how the tests above pass their callbacks.
static_assert(!std::is_convertible_v<decltype(kLambda), GameScripts::OnOk>);
static_assert(!std::is_convertible_v<decltype(kLambda), GameScripts::OnYes>);
static_assert(!std::is_convertible_v<decltype(kLambda), GameScripts::OnNo>);
static_assert(!std::is_convertible_v<decltype(kLambda), GameScripts::PopupTitle>);
static_assert(!std::is_convertible_v<decltype(kLambda), GameScripts::CanCancel>);
static_assert(!std::is_convertible_v<bool, GameScripts::CanCancel>);
// The message is plain text too, so a second bare string must not slip in as the title; the caller
// has to write PopupTitle.
static_assert(!std::is_convertible_v<const char*, GameScripts::PopupTitle>);

}  // namespace
