// The quest list: properties, sub-quests and quests meeting their targets, the stored progress, the move to the
// next quest and the start over after the last one.
#include <limits>
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/QuestBook.h"
#include "game/progress/QuestManager.h"
#include "tests/game/progress/ProgressFixture.h"

using namespace GameScripts;
using engine::PlayerPrefs;
using testing_support::ProgressTest;

namespace {

using P = TrackingPropertyName;
using C = CompleteType;
constexpr int kMax = std::numeric_limits<int>::max();

// The trailing 0 is the current value, so a target starts with no progress. With total set, the
// property is measured against the lifetime total and not against its own count.
TrackingProperty Target(P name, int value, C type = C::COMPLETE_IF_GREATER_OR_EQUALS, bool total = false) {
    return {name, type, value, total, 0};
}
// With saveValue false the step's figures are not kept between runs, so an unfinished step begins
// again from 0.
SubQuest Step(std::vector<TrackingProperty> properties, bool saveValue = true,
              std::vector<std::string> descriptions = {"Do it"}) {
    SubQuest s;
    s.saveValue = saveValue;
    s.descriptions = std::move(descriptions);
    s.listProperty = std::move(properties);
    return s;
}
Quest MakeQuest(QuestName name, int bonus, std::vector<SubQuest> steps) {
    Quest q;
    q.questName = name;
    q.bonus = bonus;
    q.listSubQuest = std::move(steps);
    return q;
}
// Goes through the static event and not through a manager, so a report made while no manager
// exists finds no receiver.
void Report(P p, ModifyType t, int v) { QuestManager::modifyPropertyValue(p, t, v); }

TEST(TrackingPropertyTest, EachCompleteTypeAgainstATargetOf10) {
    struct Case {
        C type;
        int value;
        bool complete;
    };
    const Case cases[] = {
        {C::COMPLETE_IF_GREATER_OR_EQUALS, 9, false}, {C::COMPLETE_IF_GREATER_OR_EQUALS, 10, true},
        {C::COMPLETE_IF_LESS_OR_EQUALS, 10, true},    {C::COMPLETE_IF_LESS_OR_EQUALS, 11, false},
        {C::COMPLETE_IF_EQUALS_TO, 10, true},         {C::COMPLETE_IF_EQUALS_TO, 11, false},
        {C::COMPLETE_IF_GREATER_THAN, 10, false},     {C::COMPLETE_IF_GREATER_THAN, 11, true},
        {C::COMPLETE_IF_LESS_THAN, 10, false},        {C::COMPLETE_IF_LESS_THAN, 9, true},
        {static_cast<C>(9), 10, false},
    };
    // Values on and beside the target show which comparisons include it. The type numbered 9 does
    // not exist and must not complete, even when the value equals the target.
    for (const Case& c : cases) {
        TrackingProperty p = Target(P::Score, 10, c.type);
        p.currentValue = c.value;
        EXPECT_EQ(p.IsComplete(), c.complete) << EnumName(c.type) << " at " << c.value;
    }
    // ForceCompleted picks the nearest whole number that satisfies the comparison: 11 for greater
    // than 10, 9 for less than 10, and 10 itself where equality counts.
    const std::pair<C, int> forced[] = {{C::COMPLETE_IF_GREATER_THAN, 11}, {C::COMPLETE_IF_LESS_THAN, 9},
                                        {C::COMPLETE_IF_EQUALS_TO, 10},    {C::COMPLETE_IF_LESS_OR_EQUALS, 10},
                                        {C::COMPLETE_IF_GREATER_OR_EQUALS, 10}};
    for (auto [type, value] : forced) {
        TrackingProperty p = Target(P::Score, 10, type);
        p.ForceCompleted();
        EXPECT_EQ(p.currentValue, value) << EnumName(type);
        EXPECT_TRUE(p.IsComplete());
    }
}

TEST(TrackingPropertyTest, ModifyTypesOnlyForItsOwnProperty) {
    TrackingProperty highest = Target(P::HighestCombo, 100), lowest = Target(P::HighestCombo, 0);
    // A lowest value that started at 0 could not be lowered by 5, 3 or 8, so it starts high. It
    // then goes 5, 3, 3 while the highest goes 5, 5, 8.
    lowest.currentValue = 1000;
    for (int v : {5, 3, 8}) {
        highest.ModifyValue(P::HighestCombo, ModifyType::HIGHEST, v);
        lowest.ModifyValue(P::HighestCombo, ModifyType::LOWEST, v);
    }
    EXPECT_EQ(highest.currentValue, 8);
    EXPECT_EQ(lowest.currentValue, 3);
    // SET would turn 8 into 50 at once, so an unchanged 8 shows that the report's name is compared
    // before its type is applied.
    highest.ModifyValue(P::Score, ModifyType::SET, 50);
    highest.ModifyValue(P::HighestCombo, static_cast<ModifyType>(7), 50);
    EXPECT_EQ(highest.currentValue, 8) << "another property's report and an unknown type change nothing";
    highest.ModifyValue(P::HighestCombo, ModifyType::SET, 2);
    EXPECT_EQ(highest.currentValue, 2);
    // One below the limit plus 5 would overflow an int, which C++ leaves undefined, so the
    // addition has to be checked before it is made.
    highest.currentValue = kMax - 1;
    highest.ModifyValue(P::HighestCombo, ModifyType::ADD, 5);
    EXPECT_EQ(highest.currentValue, kMax) << "held at the limit, not wrapped";
}

// A total treats SET as an addition: two reports of 100 make 200, where a quest property would
// hold 100. Totals add up what separate reports bring, while a property shows the latest figure.
TEST(TrackingPropertyTest, LifetimeTotalsAddSetReportsAndHoldAtTheLimit) {
    PropertyTotalValueTracking total{P::TravelMeterCount, 0};
    total.ModifyValue(P::TravelMeterCount, ModifyType::SET, 100);
    total.ModifyValue(P::TravelMeterCount, ModifyType::SET, 100);
    EXPECT_EQ(total.currentValue, 200);
    total.ModifyValue(P::Score, ModifyType::ADD, 100);
    EXPECT_EQ(total.currentValue, 200);
    // A long life of distance reports every frame.
    for (int frame = 0; frame < 100; ++frame) total.ModifyValue(P::TravelMeterCount, ModifyType::SET, kMax / 10);
    // Starting from 200, the tenth report would already pass the limit, and the ninety after it
    // must leave the total there.
    EXPECT_EQ(total.currentValue, kMax);
    total.ModifyValue(P::TravelMeterCount, ModifyType::HIGHEST, 5);
    EXPECT_EQ(total.currentValue, kMax);
    // LOWEST still works at the limit, so the total is held there by the addition and not locked.
    total.ModifyValue(P::TravelMeterCount, ModifyType::LOWEST, 5);
    EXPECT_EQ(total.currentValue, 5);
}

TEST(SubQuestTest, TextShowsEachDescriptionWithItsFigures) {
    SubQuest one = Step({Target(P::KillMonsterCount, 10)}, true, {"Kill monsters"});
    one.listProperty[0].currentValue = 3;
    // The space after the figures belongs to the text, so comparisons with GetInfo have to include
    // it.
    EXPECT_EQ(one.GetInfo(), "Kill monsters (3/10) ");
    one.listProperty[0].currentValue = 14;
    EXPECT_EQ(one.GetInfo(), "Kill monsters (14/10) ") << "not capped at the target";

    SubQuest two = Step({Target(P::CollectItemMagnetCount, 4), Target(P::CollectItemShieldCount, 5)}, true,
                        {"Pick up magnets", "and shields", "today"});
    two.listProperty[1].currentValue = 2;
    // One more space separates two parts that have figures, hence the two before "and". The third
    // description has no property of its own and follows without figures.
    EXPECT_EQ(two.GetInfo(), "Pick up magnets (0/4)  and shields (2/5) today");
    // With progress hidden the figures go, and so do the second and third descriptions.
    two.showProgress = false;
    EXPECT_EQ(two.GetInfo(), "Pick up magnets");
    SubQuest bare = Step({Target(P::Score, 1), Target(P::Score, 2)}, true, {"Only one"});
    EXPECT_EQ(bare.GetInfo(), "Only one (0/1)   (0/2) ") << "a missing description is left empty";
}

// A stored progress folder and a quest manager made from a list of the test's own.
class QuestManagerTest : public ProgressTest {
protected:
    // The store is opened first by the base class. Receivers left on the static events are then
    // cleared, so the two lists record just what happens in this test.
    void SetUp() override {
        ProgressTest::SetUp();
        QuestManager::ClearEvents();
        // The text is taken at the moment of completion, so it holds the figures that completed
        // the step and not later ones.
        QuestManager::onSubQuestComplete->Add(this, [](void* self, SubQuest& s) {
            static_cast<QuestManagerTest*>(self)->subQuestsDone.push_back(s.GetInfo());
        });
        QuestManager::onQuestComplete->Add(this, [](void* self, Quest& q) {
            static_cast<QuestManagerTest*>(self)->questsDone.push_back(q.questName);
        });
    }
    void TearDown() override {
        // The order matters: the world goes first, so a manager still alive ends while the events
        // and the store are there. The base class closes the store last.
        engine::World::Get().Reset();
        QuestManager::ClearEvents();
        QuestBook::Reset();
        ProgressTest::TearDown();
    }
    // Five quests of one or two steps each.
    static QuestBook FiveQuests() {
        // The list covers the different kinds of step: Q2 has two, of which the second is not kept
        // between runs, Q3 is measured by a lifetime total, and Q5 is not kept either. Kills feed
        // both Q1 and the total behind Q3.
        QuestBook book;
        book.listTotalValueTracking = {{P::KillMonsterCount, 0}, {P::TravelMeterCount, 0}};
        book.listQuest = {
            MakeQuest(QuestName::Q1, 50, {Step({Target(P::KillMonsterCount, 10)}, true, {"Kill monsters"})}),
            MakeQuest(QuestName::Q2, 60,
                      {Step({Target(P::DoubleJumpCount, 3)}), Step({Target(P::TravelMeterCount, 100)}, false)}),
            MakeQuest(QuestName::Q3, 70, {Step({Target(P::KillMonsterCount, 1000, C::COMPLETE_IF_GREATER_OR_EQUALS,
                                                       true)})}),
            MakeQuest(QuestName::Q4, 80, {Step({Target(P::HighestCombo, 5)})}),
            MakeQuest(QuestName::Q5, 90, {Step({Target(P::Score, 500)}, false)}),
        };
        return book;
    }
    // A quest manager as a run entry makes it (the store already holds what earlier runs left).
    QuestManager& Make(QuestBook book = FiveQuests()) {
        // Clears away the manager of an earlier call, so just one listens. References from that
        // call are dead afterwards, and the recorder on onQuestComplete goes with the old manager,
        // so completions after a second Make do not reach questsDone.
        engine::World::Get().Reset();
        // The book is set before the component is added, so the new manager finds this list and
        // not the one from an earlier call.
        QuestBook::Set(std::move(book));
        auto* manager = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
        return *manager;
    }
    // Writes flags and not the values behind them. Loading checks the tracked quest's flags
    // against its values, so tests usually store the matching values as well.
    static void StoreComplete(QuestName quest, int subQuests) {
        for (int i = 0; i < subQuests; ++i) PlayerPrefManager::SetSubQuestComplete(quest, i, true);
        // Sub-quest flags wait for a flush, so this Save puts them, and whatever else is pending,
        // into the file.
        PlayerPrefManager::Save();
    }

    std::vector<std::string> subQuestsDone;
    std::vector<QuestName> questsDone;
};

TEST_F(QuestManagerTest, TheTenthKillCompletesTheQuestOnceAndLaterReportsChangeNothing) {
    QuestManager& manager = Make();
    ASSERT_EQ(manager.currentQuestIndex(), 0);
    // Nine of ten kills must not complete anything; the single report after them crosses the
    // target.
    for (int i = 0; i < 9; ++i) Report(P::KillMonsterCount, ModifyType::ADD, 1);
    EXPECT_TRUE(subQuestsDone.empty());
    Report(P::KillMonsterCount, ModifyType::ADD, 1);
    EXPECT_EQ(subQuestsDone, std::vector<std::string>{"Kill monsters (10/10) "});
    EXPECT_EQ(questsDone, std::vector{QuestName::Q1});
    // The finished step stops counting at 10 while the total goes on: 9 + 1 + 5 = 15.
    for (int i = 0; i < 5; ++i) Report(P::KillMonsterCount, ModifyType::ADD, 1);
    EXPECT_EQ(questsDone.size(), 1u);
    EXPECT_EQ(manager.currentTrackingQuest()->listSubQuest[0].listProperty[0].currentValue, 10);
    EXPECT_EQ(manager.currentTrackingQuest(), &manager.listQuest[0]) << "stays tracked until made again";
    EXPECT_EQ(manager.listTotalValueTracking[0].currentValue, 15) << "the totals go on counting";

    manager.SaveData();
    EXPECT_EQ(Relaunch().GetInt(PrefKeys::SubQuestComplete(QuestName::Q1, 0)), 1);
    EXPECT_EQ(Relaunch().GetInt("Q1Sub0Prop0"), 10);
    EXPECT_EQ(Relaunch().GetInt("totalKillMonsterCount"), 15);
    // This replaces the manager above, so the move to the next quest happens when a manager loads
    // and not when a quest is completed. The reference manager must not be used after this line.
    EXPECT_EQ(Make().currentQuestIndex(), 1) << "the next run takes up the next quest";
}

// The first property is met at once and goes past its target with the second report, yet the step
// stays open until the score is met too. Both events then fire once.
TEST_F(QuestManagerTest, ASubQuestOfTwoPropertiesNeedsBothAfterTheSameReport) {
    QuestBook book;
    book.listQuest = {MakeQuest(QuestName::Q1, 10, {Step({Target(P::DoubleJumpCount, 1), Target(P::Score, 50)})})};
    Make(std::move(book));
    Report(P::DoubleJumpCount, ModifyType::ADD, 1);
    Report(P::DoubleJumpCount, ModifyType::ADD, 1);
    EXPECT_TRUE(subQuestsDone.empty());
    Report(P::Score, ModifyType::SET, 50);
    EXPECT_EQ(subQuestsDone.size(), 1u);
    EXPECT_EQ(questsDone.size(), 1u);
}

// Q2 is left open between two completed quests. The manager takes the one after the last
// completed, index 3, and does not go back for the gap.
TEST_F(QuestManagerTest, TheQuestAfterTheLastCompletedOneIsTracked) {
    StoreComplete(QuestName::Q1, 1);
    StoreComplete(QuestName::Q3, 1);
    PlayerPrefManager::SetSubQuestProp(QuestName::Q1, 0, 0, 10);
    // Q3 reads the lifetime kill count, so its completed flag is backed by the stored total of
    // 1000 and not by a property value.
    PlayerPrefManager::SetTotalValue(P::KillMonsterCount, 1000);
    PlayerPrefManager::Save();
    QuestManager& manager = Make();
    EXPECT_EQ(manager.currentQuestIndex(), 3);
    EXPECT_EQ(manager.currentTrackingQuest()->questName, QuestName::Q4);
    EXPECT_FALSE(manager.listQuest[1].IsCompleted());
}

TEST_F(QuestManagerTest, AfterTheLastQuestTheListStartsOverWithoutPayingTheFirstAgain) {
    for (QuestName q : {QuestName::Q1, QuestName::Q3, QuestName::Q4, QuestName::Q5}) StoreComplete(q, 1);
    StoreComplete(QuestName::Q2, 2);
    // Stores a value that meets the target for Q1, Q4, Q5 and Q2's first step; Q3 is met by the
    // total. The list then loads as finished and has nowhere to go but back to the start.
    PlayerPrefManager::SetSubQuestProp(QuestName::Q1, 0, 0, 10);
    PlayerPrefManager::SetSubQuestProp(QuestName::Q2, 0, 0, 3);
    PlayerPrefManager::SetSubQuestProp(QuestName::Q4, 0, 0, 5);
    PlayerPrefManager::SetSubQuestProp(QuestName::Q5, 0, 0, 500);
    PlayerPrefManager::SetTotalValue(P::KillMonsterCount, 1000);
    PlayerPrefManager::Save();
    QuestManager& manager = Make();
    EXPECT_EQ(manager.currentQuestIndex(), 0);
    // Read from a second store, so the start over has to be in the file already and not just in
    // the manager's memory.
    engine::PrefsStore stored = Relaunch();
    for (QuestName q : {QuestName::Q1, QuestName::Q2, QuestName::Q3, QuestName::Q4, QuestName::Q5})
        EXPECT_EQ(stored.GetInt(PrefKeys::SubQuestComplete(q, 0)), 0) << EnumName(q);
    EXPECT_EQ(stored.GetInt("Q1Sub0Prop0"), 0);
    EXPECT_EQ(stored.GetInt("totalKillMonsterCount"), 1000) << "lifetime totals are never cleared";

    // Were the 10 loaded before the wrap still held, this one kill would complete the first quest
    // again and pay its bonus twice. Instead it reads 1 of 10, and the total moves from 1000 to
    // 1001.
    Report(P::KillMonsterCount, ModifyType::ADD, 1);
    EXPECT_TRUE(questsDone.empty()) << "the first quest starts from 0, not from the values loaded before the wrap";
    EXPECT_EQ(manager.currentTrackingQuest()->listSubQuest[0].GetInfo(), "Kill monsters (1/10) ");
    EXPECT_EQ(manager.listTotalValueTracking[0].currentValue, 1001);
}

TEST_F(QuestManagerTest, LoadingMendsAFlagThatDisagreesWithTheValues) {
    // Q2's first step keeps its values: found complete from them. Its second does not: a stored flag without
    // the values behind it is taken back and the step starts again.
    PlayerPrefManager::SetSubQuestProp(QuestName::Q1, 0, 0, 10);
    StoreComplete(QuestName::Q1, 1);
    // The value 3 meets the first step's target but no flag is stored for it, so loading has to
    // set the flag itself.
    PlayerPrefManager::SetSubQuestProp(QuestName::Q2, 0, 0, 3);
    PlayerPrefManager::SetSubQuestComplete(QuestName::Q2, 1, true);
    // 40 of 100 does not back the flag stored above. The flag goes back to 0, and so does the
    // value, since this step is not kept between runs.
    PlayerPrefManager::SetSubQuestProp(QuestName::Q2, 1, 0, 40);
    PlayerPrefManager::Save();
    QuestManager& manager = Make();
    ASSERT_EQ(manager.currentQuestIndex(), 1);
    const Quest& q2 = *manager.currentTrackingQuest();
    EXPECT_TRUE(q2.listSubQuest[0].isComplete);
    EXPECT_FALSE(q2.listSubQuest[1].isComplete);
    EXPECT_EQ(q2.listSubQuest[1].listProperty[0].currentValue, 0);
    EXPECT_EQ(q2.subQuestCompletedCount(), 1);
    // The mended flags must be in the file too; otherwise the next load would meet the same
    // disagreement.
    engine::PrefsStore stored = Relaunch();
    EXPECT_EQ(stored.GetInt("Q2Sub0isComplete"), 1);
    EXPECT_EQ(stored.GetInt("Q2Sub1isComplete"), 0);
    EXPECT_EQ(stored.GetInt("Q2Sub1Prop0"), 0);
}

TEST_F(QuestManagerTest, OnlyKeptStepsAreSavedWhileIncompleteAndAFreshManagerStartsTheOthersFromZero) {
    StoreComplete(QuestName::Q1, 1);
    PlayerPrefManager::SetSubQuestProp(QuestName::Q1, 0, 0, 10);
    PlayerPrefManager::Save();
    QuestManager* manager = &Make();
    // Both steps stay unfinished, with 2 of 3 and 80 of 100, so what gets saved depends on
    // saveValue alone.
    Report(P::DoubleJumpCount, ModifyType::ADD, 2);
    Report(P::TravelMeterCount, ModifyType::SET, 80);
    manager->SaveData();
    EXPECT_EQ(Relaunch().GetInt("Q2Sub0Prop0"), 2);
    // The key is missing, not 0: progress of a step that is not kept is not written at all. The
    // distance still reaches its lifetime total.
    EXPECT_FALSE(Relaunch().HasKey("Q2Sub1Prop0"));
    EXPECT_EQ(Relaunch().GetInt("totalTravelMeterCount"), 80);
    manager = &Make();
    EXPECT_EQ(manager->currentTrackingQuest()->listSubQuest[0].listProperty[0].currentValue, 2);
    EXPECT_EQ(manager->currentTrackingQuest()->listSubQuest[1].listProperty[0].currentValue, 0);
}

TEST_F(QuestManagerTest, ReportsWithoutAManagerOrAQuestChangeNothing) {
    Report(P::KillMonsterCount, ModifyType::ADD, 1);  // nobody listens
    // A book with one total and no quests: totals have to count even when there is no quest to
    // track.
    QuestManager& empty = Make(QuestBook{{{P::KillMonsterCount, 0}}, {}});
    EXPECT_EQ(empty.currentTrackingQuest(), nullptr);
    Report(P::KillMonsterCount, ModifyType::ADD, 3);
    EXPECT_EQ(empty.listTotalValueTracking[0].currentValue, 3);
    // This property is in neither list, so the report must pass through without finding anything
    // to change.
    Report(P::CollectBigCoinCount, ModifyType::ADD, 3);
    engine::World::Get().Reset();
    EXPECT_EQ(QuestManager::modifyPropertyValue->size(), 0u) << "a manager gone takes its receivers with it";
    // SetUp had added a recorder here, so the event is emptied as a whole and not just of the
    // manager's own receivers.
    EXPECT_EQ(QuestManager::onQuestComplete->size(), 0u);
    Report(P::KillMonsterCount, ModifyType::ADD, 1);
}

TEST(QuestBookTest, TheShippedQuestsLoadWithoutErrorsAndSpanSeveralRuns) {
    engine::ContentFile file = engine::ContentFile::Load("quests/quests.json");
    QuestBook book = QuestBook::Read(file);
    EXPECT_TRUE(file.ok());
    ASSERT_GE(book.listQuest.size(), 5u);
    // Quest names may not repeat, so a list longer than the enumeration could not be right.
    EXPECT_LE(book.listQuest.size(), static_cast<size_t>(kQuestNameCount));
    for (const Quest& quest : book.listQuest) {
        EXPECT_GT(quest.bonus, 0) << EnumName(quest.questName);
        for (const SubQuest& s : quest.listSubQuest) {
            EXPECT_FALSE(s.descriptions.empty()) << EnumName(quest.questName);
            for (const TrackingProperty& p : s.listProperty) {
                EXPECT_NE(p.name, P::CollectBigCoinCount) << "never reported, never met";
                EXPECT_GT(p.completeValue, 0);
                // A property that counts for itself needs no total, so the check below applies
                // just to those read from one. Without a kept total such a property would have
                // nothing to feed it.
                if (!p.currentValueIsTotalValue) continue;
                bool kept = false;
                for (auto& t : book.listTotalValueTracking) kept |= t.name == p.name;
                EXPECT_TRUE(kept) << EnumName(p.name) << " is read from a total nobody keeps";
            }
        }
    }
}

// Two kinds of fault are told apart. A bad field in a usable quest is replaced: the bonus of -5
// becomes 0 and the unknown type becomes greater or equals. An entry that cannot be used is
// dropped: the repeated and the unknown total, the second Q1, Q2 with a step that has no
// properties, and Q99. Both kinds make the file not ok.
TEST(QuestBookTest, BadEntriesAreNamedAndLeftOut) {
    engine::LogCapture log;
    auto file = engine::ContentFile::FromText("quests.json", R"({
      "listTotalValueTracking": ["Score", "Score", "Nope"],
      "listQuest": [
        {"questName": "Q1", "bonus": -5, "listSubQuest": [
          {"descriptions": ["Kill"], "listProperty": [{"name": "KillMonsterCount", "completeValue": 3,
                                                        "completeType": "COMPLETE_SOMETIMES"}]}]},
        {"questName": "Q1", "bonus": 5, "listSubQuest": [
          {"descriptions": ["Again"], "listProperty": [{"name": "Score", "completeValue": 3}]}]},
        {"questName": "Q2", "bonus": 5, "listSubQuest": [{"descriptions": ["Nothing"], "listProperty": []}]},
        {"questName": "Q99", "bonus": 5, "listSubQuest": []}
      ]})");
    QuestBook book = QuestBook::Read(file);
    EXPECT_FALSE(file.ok());
    ASSERT_EQ(book.listTotalValueTracking.size(), 1u);
    ASSERT_EQ(book.listQuest.size(), 1u);
    EXPECT_EQ(book.listQuest[0].bonus, 0);
    EXPECT_EQ(book.listQuest[0].listSubQuest[0].listProperty[0].completeType, C::COMPLETE_IF_GREATER_OR_EQUALS);
    // The indexes are positions in the file, not in the filtered result: listQuest[3] is named
    // although one quest remains. That lets an editor of the file find the entry.
    for (const char* field : {"listTotalValueTracking[1]", "listTotalValueTracking[2]", "listQuest[0].bonus",
                              "completeType", "listQuest[1].questName", "listQuest[2]", "listQuest[3]"})
        EXPECT_TRUE(log.Contains(field)) << field;
}

}  // namespace
