// The interface steps of scenario scripts: pressing a named control, waiting for a panel, moving the clock.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/TrustedClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIScreen.h"
#include "game/session/InterfaceControls.h"
#include "game/session/ScenarioRunner.h"
#include "game/session/ScenarioScript.h"
#include "game/ui/menu/UIPanel.h"

namespace {

using game::ScenarioRunner;
using game::ScenarioScript;
using game::ScenarioStep;

// A panel that settles a given number of frames after it starts showing.
class TestPanel : public GameScripts::UIPanel {
public:
    bool showing = false;
    int settleIn = 0;
    bool isShowing() const override { return showing; }
    bool isSettled() const override { return showing && settleIn <= 0; }
    void Update() override {
        // Counts down only while the panel shows, and may go below zero because isSettled asks for
        // zero or less. With settleIn at 30, the thirtieth update brings it to 0 and the panel is
        // settled.
        if (showing) --settleIn;
    }
};

// Builds a small interface with two buttons of the same name, one in a popup and one straight on
// the canvas, and plays JSON scripts against it. The world, input and event system are shared by
// the whole process, so they are reset both before and after each test.
class ScenarioStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Input::Reset();
        engine::EventSystem::Get().Reset();
        // A fixed screen size keeps the layout, and so the points that presses and drags land on,
        // the same in each run.
        engine::UIScreen::size = {1280, 720};
        auto* canvas = engine::UIFactory::CreateCanvas("Canvas");
        auto* popup = engine::UIFactory::CreateElement("Popup", &canvas->transform(), {600, 400});
        ok = engine::UIFactory::CreateButton(&popup->transform(), "OK", engine::UIFactory::ButtonKind::Primary,
                                             {200, 72}, "btOk");
        other = engine::UIFactory::CreateButton(&canvas->transform(), "OK", engine::UIFactory::ButtonKind::Primary,
                                                {200, 72}, "btOk");
        // Moves the canvas's button 300 units away so that it does not lie over the popup's
        // button.
        other->GetComponent<engine::RectTransform>()->anchoredPosition = {0, -300};
        ok->onClick.AddListener([this] { ++okClicks; });
        other->onClick.AddListener([this] { ++otherClicks; });
        // The panel component sits on the object named Popup, which is the name the "until" steps
        // wait for.
        panel = popup->gameObject()->AddComponent<TestPanel>();
    }
    void TearDown() override {
        // The click listeners hold a pointer to this fixture, so the world is cleared before the
        // fixture goes away.
        engine::World::Get().Reset();
        engine::Input::Reset();
        engine::EventSystem::Get().Reset();
    }
    // Plays the script as the game's loop does; returns the frames it ran.
    int Play(const std::string& json) {
        bool parsed = false;
        // Each call gets a new runner on the same world, so clicks, scroll offsets and a finger
        // still down carry over from one script to the next.
        ScenarioRunner runner(ScenarioScript::Parse("test", json, &parsed));
        EXPECT_TRUE(parsed) << json;
        int frames = 0;
        // The runner goes first in each frame, so the input it makes is there when the input
        // system and then the world take their turn. BeforeFrame returning false ends the script,
        // and that last call is not counted as a frame.
        while (runner.BeforeFrame()) {
            engine::Input::BeginFrame();
            engine::World::Get().Frame(1.f / 60.f);
            ++frames;
        }
        // Taken after the last frame, and it replaces the dump of the script before.
        dump = runner.Dump();
        return frames;
    }

    // These point into the world and are not owned here; they hold until the reset in TearDown.
    engine::Button* ok = nullptr;
    engine::Button* other = nullptr;
    TestPanel* panel = nullptr;
    int okClicks = 0, otherClicks = 0;
    nlohmann::json dump;
};

TEST_F(ScenarioStepsTest, StepsParseIntoTheirKindsAndBadOnesAreRefused) {
    struct Case {
        const char* json;
        // Whether the script should parse. When it is false the kind below is only a filler, as
        // the loop moves on before comparing it.
        bool ok;
        ScenarioStep::Kind kind;
    };
    // The same key can give two kinds: "until" with the game state GameStart waits for that state,
    // while PanelShop makes a wait for a panel. Empty names, an unknown broadcast, a drag over
    // zero frames and a wheel without a place are all refused.
    const Case cases[] = {
        {R"({"steps": [{"press": "PanelShop/btBack"}]})", true, ScenarioStep::Kind::Press},
        {R"({"steps": [{"until": "PanelShop"}]})", true, ScenarioStep::Kind::UntilPanel},
        {R"({"steps": [{"until": "GameStart"}]})", true, ScenarioStep::Kind::Until},
        {R"({"steps": [{"clock": 300}]})", true, ScenarioStep::Kind::Clock},
        {R"({"steps": [{"broadcast": "BossExplose"}]})", true, ScenarioStep::Kind::Broadcast},
        {R"({"steps": [{"broadcast": "NoSuchState"}]})", false, ScenarioStep::Kind::Run},
        {R"({"steps": [{"press": ""}]})", false, ScenarioStep::Kind::Run},
        {R"({"steps": [{"until": ""}]})", false, ScenarioStep::Kind::Run},
        {R"({"steps": [{"drag": "List", "by": [0, -200], "frames": 5}]})", true, ScenarioStep::Kind::Drag},
        {R"({"steps": [{"drag": "List", "frames": 0}]})", false, ScenarioStep::Kind::Run},
        {R"({"steps": [{"drag": ""}]})", false, ScenarioStep::Kind::Run},
        {R"({"steps": [{"wheel": -2, "at": "List"}]})", true, ScenarioStep::Kind::Wheel},
        {R"({"steps": [{"wheel": -2}]})", false, ScenarioStep::Kind::Run},
    };
    for (const Case& c : cases) {
        bool parsed = false;
        ScenarioScript script = ScenarioScript::Parse("test", c.json, &parsed);
        EXPECT_EQ(parsed, c.ok) << c.json;
        // A refused script has to come back without steps, so no part of it could be played.
        if (!c.ok) {
            EXPECT_TRUE(script.steps.empty()) << c.json;
            continue;
        }
        // Asserted, because the next line reads the first step.
        ASSERT_EQ(script.steps.size(), 1u) << c.json;
        EXPECT_EQ(script.steps[0].kind, c.kind) << c.json;
    }
}

TEST_F(ScenarioStepsTest, PressClicksTheNamedControlByItsPathAndAMissIsReported) {
    // The "run" steps between the presses give each click frames to arrive before the next press.
    Play(R"({"steps": [{"press": "Popup/btOk"}, {"run": 2}, {"press": "btOk"}, {"run": 2},
                       {"press": "btNowhere"}, {"run": 1}]})");
    EXPECT_EQ(okClicks, 1) << "the path picks the popup's button";
    EXPECT_EQ(otherClicks, 1) << "a bare name picks the one drawn last: the canvas's own button";
    // The miss is listed under the name exactly as the script wrote it.
    EXPECT_EQ(dump["missedPresses"], nlohmann::json::array({"btNowhere"}));
}

TEST_F(ScenarioStepsTest, DragMovesAFingerOverTheFramesAndWheelTurnsUnderTheNamedElement) {
    // The button's parent is the popup and the popup's parent is the canvas, so the list is
    // created straight on the canvas.
    auto* list = engine::UIFactory::CreateScrollView(ok->transform().parent()->parent(), {400, 200}, "List");
    list->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 250};
    engine::RectTransform* tall = engine::UIFactory::CreateElement("Tall", &list->content()->transform(), {400, 1000});
    // Anchored and pivoted at its top centre, the element hangs down from the top of the content.
    // At 1000 high in a list of 200 it leaves plenty to scroll.
    tall->SetAnchors({0.5f, 1}, {0.5f, 1});
    tall->pivot = {0.5f, 1};
    std::vector<float> seen;
    list->onValueChanged.AddListener([&seen](engine::Vec2 o) { seen.push_back(o.y); });
    // 100 units over 4 frames is 25 a frame, which gives the offsets 25, 50, 75 and 100. Dragging
    // by a negative y raises the offset.
    const int frames = Play(R"({"steps": [{"drag": "List", "by": [0, -100], "frames": 4}]})");
    EXPECT_EQ(frames, 5) << "down, then four moves; the lift comes with the next frame";
    EXPECT_EQ(seen, (std::vector<float>{25, 50, 75, 100})) << "a step a frame";
    EXPECT_EQ(okClicks + otherClicks, 0);
    // The finger is lifted in the first of these frames, and the rest let the list run on past the
    // 100 it was dragged.
    Play(R"({"steps": [{"run": 120}]})");
    EXPECT_GT(list->offset().y, 100) << "the lift let it fling on";
    // Twenty turns are more than the way back, so the list has to stop at its top; the 60 frames
    // let it come to rest there.
    Play(R"({"steps": [{"wheel": 20, "at": "List"}, {"run": 60}]})");
    EXPECT_FLOAT_EQ(list->offset().y, 0) << "the wheel turned it back up";
    Play(R"({"steps": [{"drag": "Nowhere", "by": [0, 10]}, {"wheel": 1, "at": "Nowhere"}]})");
    // Each failed step adds its own entry, so the same name appears twice.
    EXPECT_EQ(dump["missedPresses"], nlohmann::json::array({"Nowhere", "Nowhere"}));
}

TEST_F(ScenarioStepsTest, PressSkipsControlsThatTakeNoPress) {
    // This is the button a bare "btOk" would otherwise pick, as the test above shows.
    other->interactable = false;
    Play(R"({"steps": [{"press": "btOk"}, {"run": 2}]})");
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(okClicks, 1) << "the disabled one is passed over";
}

TEST_F(ScenarioStepsTest, UntilAPanelWaitsForItToSettleAndTheDumpListsPanelsShowing) {
    panel->showing = true;
    panel->settleIn = 30;
    int frames = Play(R"({"steps": [{"until": "Popup", "maxFrames": 600}]})");
    // The panel needs 30 updates; the few frames of slack allow for the order in which the
    // script's check and the panel's update run.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 32) << "it stops once the panel has settled";
    EXPECT_EQ(dump["panels"], nlohmann::json::array({"Popup"}));
    EXPECT_TRUE(dump["balances"].contains("coins"));
    EXPECT_TRUE(dump["balances"].contains("gems"));
    EXPECT_TRUE(dump["balances"].contains("souls"));

    // The settle count has already run out here, so only the showing flag keeps the step waiting,
    // up to its limit of 20 frames.
    panel->showing = false;
    frames = Play(R"({"steps": [{"until": "Popup", "maxFrames": 20}]})");
    EXPECT_EQ(frames, 20) << "a panel that never shows runs the step out";
    EXPECT_TRUE(dump["panels"].empty());
}

TEST_F(ScenarioStepsTest, ClockMovesTheTrustedClockBothWays) {
    // Installs a clock that starts at a known date but runs on the system's time sources, so real
    // time goes on passing during the test.
    engine::TrustedClock::Set(engine::TrustedClock(engine::TrustedClock::SystemSources(), engine::DateTime{2024, 3, 10, 12}));
    const int64_t before = engine::TrustedClock::Get().NowTicks();
    Play(R"({"steps": [{"clock": 300}]})");
    const int64_t after = engine::TrustedClock::Get().NowTicks();
    EXPECT_GE(after - before, 300 * engine::DateTime::TicksPerSecond);
    // The upper bound leaves less than one second for the real time that playing the script takes.
    EXPECT_LT(after - before, 301 * engine::DateTime::TicksPerSecond);
    Play(R"({"steps": [{"clock": -600}]})");
    // 300 forward and 600 back is 300 seconds before the start, far more than the real time spent
    // in between.
    EXPECT_LT(engine::TrustedClock::Get().NowTicks(), before);
}

}  // namespace
