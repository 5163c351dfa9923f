// The tracked quest during a run, through the real game: the ticker's strip at the start, the pop-ups of
// completed sub-quests, the congratulation that pays the bonus into the run's coins, and the stored progress.
#include "engine/audio/AudioSource.h"
#include "engine/platform/Adverts.h"
#include "game/progress/QuestBook.h"
#include "game/ui/ingame/PanelsLayout.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::PlayerPrefManager;
using GameScripts::QuestName;

namespace {

class ScenarioQuestTest : public ScenarioTest {
protected:
    // Coins stored before the run, so the balance read back from disk must be this plus what the
    // run banked.
    static constexpr int kBalance = 100;

    // The first authored quest: kill monsters, run in one run, double jump; all three one step short.
    void StoreFirstQuestNearlyDone() const {
        // The targets and the bonus come from the content, but the pop-up texts in the tests spell
        // out 25 and 30, so a change to those two targets needs the expected strings changed as
        // well.
        const nlohmann::json q1 = Content("quests/quests.json")["listQuest"][0];
        kills = q1["listSubQuest"][0]["listProperty"][0]["completeValue"].get<int>();
        metres = q1["listSubQuest"][1]["listProperty"][0]["completeValue"].get<int>();
        jumps = q1["listSubQuest"][2]["listProperty"][0]["completeValue"].get<int>();
        bonus = q1["bonus"].get<int>();
        // Only the kill and jump counts are stored here; the distance step is reached later by
        // setting the run's metterRun to the target kept in metres.
        Store([&] {
            PlayerPrefManager::SetCoin(kBalance);
            PlayerPrefManager::SetSubQuestProp(QuestName::Q1, 0, 0, kills - 1);
            PlayerPrefManager::SetSubQuestProp(QuestName::Q1, 2, 0, jumps - 1);
        });
    }
    // These accessors go through GamePlayUIController::instance, so they can be used only after
    // Boot has succeeded.
    static GameScripts::UIQuestInfo& ticker() { return *GameScripts::GamePlayUIController::instance->questInfo; }
    static GameScripts::PanelPause& pause() { return *GameScripts::GamePlayUIController::instance->pnlPause; }
    static engine::Text& popup(int slot) { return *ticker().txtQuestComplete[static_cast<size_t>(slot)]; }
    static float popupY(const engine::Text& t) { return t.GetComponent<engine::RectTransform>()->anchoredPosition.y; }
    static const GameScripts::PanelsLayout& layout() { return GameScripts::PanelsLayout::Current(); }
    // The && chain stops at the first failure: no monster is placed unless the hero has landed,
    // and the result is false if either the landing or the strike fails.
    bool KillOne() {
        QuietStage();
        return Landed() && StrikeDown(Place("Enemies/Enemy_Blazer", {heroPosition().x + 6, groundY()}));
    }
    // The press and the release each get a frame of their own, so the game sees two separate key
    // events. A caller can check the effect at once, two frames after the press.
    void Back() {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        Frame();
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        Frame();
    }
    // The second tap is sent only after the Jump state has been seen and eight more frames have
    // passed, so it cannot merge with the first. It returns as soon as DoubleJump is seen, with
    // the hero still in the air.
    bool DoubleJump() {
        if (!Landed()) return false;
        Tap();
        if (!RunUntil([] { return hero()->currentState() == GameScripts::PlayerState::Jump; }, 30)) return false;
        Frame(8);
        Tap();
        return RunUntil([] { return hero()->currentState() == GameScripts::PlayerState::DoubleJump; }, 30);
    }

    // Filled by StoreFirstQuestNearlyDone and mutable because that method is const. They stay 0 in
    // tests that do not call it.
    mutable int kills = 0, metres = 0, jumps = 0, bonus = 0;
};

TEST_F(ScenarioQuestTest, TheStripShowsTheTrackedQuestAndDriftsOffToTheLeft) {
    // Stored before Boot so that the strip is built from these values: step 0 at 7 of 25, step 2
    // complete at 30 of 30, step 1 untouched.
    Store([] {
        PlayerPrefManager::SetSubQuestComplete(QuestName::Q1, 2, true);
        PlayerPrefManager::SetSubQuestProp(QuestName::Q1, 2, 0, 30);
        PlayerPrefManager::SetSubQuestProp(QuestName::Q1, 0, 0, 7);
    });
    ASSERT_TRUE(Boot());
    auto* strip = ticker().rtfShowCurrentQuest.get();
    ASSERT_TRUE(strip->gameObject()->activeSelf());
    EXPECT_EQ(ticker().txtQuest[0]->text, "Kill monsters (7/25) ");
    EXPECT_EQ(ticker().txtQuest[2]->text, "<s>Double jump (30/30) </s>") << "a step already done is struck through";
    EXPECT_FALSE(ticker().txtQuest[3]->gameObject()->activeSelf()) << "no fourth step";
    const float x0 = strip->anchoredPosition.x;
    // Stops 0.1 s short of the hold time, so the x position can be compared exactly with the one
    // at the start.
    Seconds(layout().questStripHoldTime - 0.1f);
    EXPECT_FLOAT_EQ(strip->anchoredPosition.x, x0) << "held still to be read";
    // Two more seconds bring the strip 1.9 s into its slide: it has left x0 but has not yet
    // arrived at questStripSlideX.
    Seconds(2);
    EXPECT_LT(strip->anchoredPosition.x, x0);
    EXPECT_GT(strip->anchoredPosition.x, layout().questStripSlideX);
    // The three waits add up to hold - 0.1 + 2 + slide - 1.8, which is 0.1 s after the end of the
    // slide.
    Seconds(layout().questStripSlideTime - 1.8f);
    EXPECT_FALSE(strip->gameObject()->activeSelf()) << "gone after the slide";
}

TEST_F(ScenarioQuestTest, CompletedStepsPopUpAndTheQuestPaysItsBonusIntoTheRunsCoins) {
    StoreFirstQuestNearlyDone();
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(KillOne());
    Frame();
    // The counter doubles as the slot number: the kill's pop-up makes it 1 and uses slot 1, the
    // double jump's makes it 2 and uses slot 2.
    EXPECT_EQ(ticker().subQuestShowingCount(), 1) << "the first pop-up of a run takes slot 1";
    EXPECT_EQ(popup(1).text, "Kill monsters (25/25) ");
    EXPECT_FLOAT_EQ(popupY(popup(1)), layout().textanchoredPosY[1]);
    EXPECT_FLOAT_EQ(popup(1).color.a, 1);
    // The gap sets the two fade-outs apart in time. Without it there might be no frame in which
    // slot 1 has gone and slot 2 is still visible.
    Seconds(0.5f);
    ASSERT_TRUE(DoubleJump());
    EXPECT_EQ(ticker().subQuestShowingCount(), 2);
    EXPECT_EQ(popup(2).text, "Double jump (30/30) ");
    // The first pop-up fades out first, while the counter names the second's slot: the one that faded leaves.
    ASSERT_TRUE(RunUntil([] { return popupY(popup(1)) == layout().popupHiddenY; }, 240));
    EXPECT_FLOAT_EQ(popupY(popup(2)), layout().textanchoredPosY[2]) << "the later pop-up stays";
    EXPECT_GT(popup(2).color.a, 0.f);
    EXPECT_EQ(ticker().subQuestShowingCount(), 1);
    ASSERT_TRUE(RunUntil([] { return popupY(popup(2)) == layout().popupHiddenY; }, 120));
    EXPECT_EQ(ticker().subQuestShowingCount(), 0);

    // Read after the kill and the double jump and just before the distance is raised, so the
    // difference checked below is the bonus alone.
    const int coins = run().coinCount;
    auto* congrat = ticker().txtCongratQuestComplete.get();
    // The extra half metre keeps the value above the target even if it is cut down to a whole
    // number.
    run().metterRun = static_cast<float>(metres) + 0.5f;  // the run controller reports it the next frame
    Frame();
    EXPECT_EQ(run().coinCount, coins + bonus) << "the bonus joins the run's coins";
    EXPECT_EQ(congrat->text, "Quest completed \nBonus +" + std::to_string(bonus));
    EXPECT_FLOAT_EQ(congrat->color.a, 0);
    // The waits bracket the 3 s delay: 2.9 s is just before it and 2.9 + 0.3 = 3.2 s just after.
    // The 4 s that follow reach 7.2 s, past the end of the display.
    Seconds(2.9f);
    EXPECT_FLOAT_EQ(congrat->color.a, 0) << "not before 3 s";
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(congrat->color.a, 1);
    EXPECT_FLOAT_EQ(popupY(*congrat), layout().textanchoredPosY[2]);
    Seconds(4);
    EXPECT_FLOAT_EQ(popupY(*congrat), layout().popupHiddenY) << "gone about 7 s after";

    // Nothing more in this run: the completed quest stays tracked and ignores reports.
    ASSERT_TRUE(KillOne());
    EXPECT_EQ(run().coinCount, coins + bonus);
    EXPECT_EQ(ticker().subQuestShowingCount(), 0);

    // The restart banks the run's coins twice over, bonus included, and saves the quest.
    const int banked = 2 * run().coinCount;
    Play(R"({"steps": [{"restart": true}, {"until": "GameStart", "maxFrames": 600}]})");
    // If the run held 40 coins when banked was taken, the disk must now hold 100 + 2 * 40 = 180.
    EXPECT_EQ(StoredCoinsOnDisk(), kBalance + banked);
    // A separate store opened on the data folder sees what was really written to disk, not the
    // values the running game holds in memory.
    engine::PrefsStore stored;
    ASSERT_TRUE(stored.OpenFolder(dataDir.Path()));
    for (int s = 0; s < 3; ++s) EXPECT_EQ(stored.GetInt(GameScripts::PrefKeys::SubQuestComplete(QuestName::Q1, s)), 1);
    // The test kills one monster before the quest completes and one after it, so the total goes on
    // counting even though the quest ignores the second.
    EXPECT_GE(stored.GetInt("totalKillMonsterCount"), 2);
    EXPECT_EQ(GameScripts::QuestManager::instance->currentTrackingQuest()->questName, QuestName::Q1)
        << "a restart keeps the quest manager: the next quest comes with the next run entry";
}

TEST_F(ScenarioQuestTest, PauseShowsTheRunAndTheQuestAndHoldsTimeAndSound) {
    Store([] {
        PlayerPrefManager::SetSubQuestComplete(QuestName::Q1, 2, true);
        PlayerPrefManager::SetSubQuestProp(QuestName::Q1, 2, 0, 30);
    });
    ASSERT_TRUE(Boot());
    QuietStage();
    ASSERT_TRUE(Landed());
    // The fraction tells cutting from rounding: 812.7 must show as 812m, not 813m.
    run().metterRun = 812.7f;
    run().coinCount = 41;
    Touch(hud().btPause);
    ASSERT_TRUE(RunUntil([] { return pause().isShowing(); }, 5));
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_EQ(pause().txtDistanceRun->text, "812m");
    EXPECT_EQ(pause().txtCoin->text, "41");
    EXPECT_EQ(pause().txtQuest[0]->text, "Kill monsters (0/25) ");
    EXPECT_EQ(pause().txtQuest[2]->text, "<s>Double jump (30/30) </s>");
    std::vector<engine::AudioSource*> sounds;
    hero()->gameObject()->GetComponentsInChildren(sounds, true);
    // The first sound stands for the rest below, so the test has to stop here if there is none.
    ASSERT_FALSE(sounds.empty());
    EXPECT_TRUE(sounds[0]->isPaused());
    const float x = heroPosition().x;
    // Frames still pass while timeScale is 0. The panel's slide and fade have to finish in this
    // time although the hero's x does not change.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(heroPosition().x, x) << "the run stands still";
    EXPECT_FLOAT_EQ(pause().pnlLeft->anchoredPosition.x, 0) << "slid in on real time";
    EXPECT_FLOAT_EQ(pause().canvasGroup->alpha, 1);

    // Back resumes. Back again during the slide-out pauses again: the old fade-out is killed, not completed,
    // so it does not start the game under the panel opening again.
    Back();
    EXPECT_FALSE(pause().isShowing());
    EXPECT_TRUE(hud().isShowing());
    // Puts the second Back well inside the closing, for which the test elsewhere allows 1.1 s.
    Seconds(0.3f);
    Back();
    EXPECT_TRUE(pause().isShowing());
    // Long enough for the first fade-out to have run its course; had it survived, timeScale would
    // be back at 1 by now.
    Seconds(1.1f);
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_TRUE(sounds[0]->isPaused());
    EXPECT_FLOAT_EQ(heroPosition().x, x);
    EXPECT_FLOAT_EQ(pause().canvasGroup->alpha, 1);
    Touch(pause().btResume);
    Seconds(1.1f);
    EXPECT_FALSE(pause().gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FALSE(sounds[0]->isPaused()) << "the sounds go on where they stopped";
    EXPECT_GT(heroPosition().x, x);
}

TEST_F(ScenarioQuestTest, RestartFromPauseLeavesNoHeldSoundNoDeafPanelAndShowsTheTwoAdvertsInTurn) {
    Store([] {
        engine::PlayerPrefs::SetString(GameScripts::PrefKeys::kDateFuture, "20200619");
    });
    ASSERT_TRUE(Boot({"--ads=available"}));
    Seconds(3);  // the adverts load
    // Without a loaded interstitial the count below could stay under two for a reason that has
    // nothing to do with the restart.
    ASSERT_TRUE(engine::Adverts::IsInterstitialAvailable());
    QuietStage();
    ASSERT_TRUE(Landed());
    Touch(hud().btPause);
    Seconds(1.2f);
    // Two adverts on top of each other would show as one overlay replaced by the other: count each one.
    int overlays = 0;
    bool wasShowing = false;
    // Counts the changes from no overlay to an overlay, so an advert that stays up for 100 frames
    // adds one. It is set before the restart is touched so that an early advert is not missed.
    onFrame = [&] {
        bool showing = engine::Adverts::overlay().has_value();
        if (showing && !wasShowing) ++overlays;
        wasShowing = showing;
    };
    Touch(pause().btRestart);
    ASSERT_TRUE(RunUntilState(GameState::GameStart, 900));
    QuietStage();
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FALSE(pause().isShowing());
    std::vector<engine::AudioSource*> sounds;
    hero()->gameObject()->GetComponentsInChildren(sounds, true);
    for (auto* s : sounds) EXPECT_FALSE(s->isPaused()) << "the hero's sounds play again";
    // Waits for the second overlay to close as well, so the pause panel is checked with no advert
    // on the screen.
    ASSERT_TRUE(RunUntil([&] { return overlays >= 2 && !engine::Adverts::overlay(); }, 60 * 20));
    EXPECT_EQ(overlays, 2) << "the pause's interstitial, then the date-gated advert";
    Seconds(0.5f);
    EXPECT_FALSE(pause().isShowing()) << "the adverts' own pauses do not open the panel";
    // The panel, hidden, no longer hears Back as a resume; the display's Back pauses the new run.
    ASSERT_TRUE(hud().isShowing());
    Back();
    EXPECT_TRUE(pause().isShowing());
}

}  // namespace
