// The keyboard and the game controller through the real game: the menus driven by the focus, keys rebound in the
// settings and stored, and the rebound key playing the run.
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Text.h"
#include "game/player/KeyBindings.h"
#include "game/session/InterfaceControls.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;
using GameScripts::PlayerState;

namespace {

// Drives the booted game with injected key and button events and scripted presses of named
// controls, and judges the outcome by the panel that has settled, the control that has the focus
// and the stored key. The tests start from ToMainPanel and wait with Until for a panel change
// before they send it input. Key and Pad put a frame after the press and another after the
// release, so repeated calls count as separate presses.
class ScenarioControlsTest : public ScenarioTest {
protected:
    // The name is pasted into the JSON unescaped, so it must hold no quote or backslash.
    void Press(const std::string& control) { Play(R"({"steps": [{"press": ")" + control + R"("}, {"run": 2}]})"); }
    bool Until(const std::string& panel, int maxFrames = 400) {
        return RunUntil([&] { return GameScripts::UIPanel::FindSettled(panel) != nullptr; }, maxFrames);
    }
    bool ToMainPanel() {
        if (!BootMenu()) return false;
        Press("btTouchToPlay");
        return Until("PanelMainMenu");
    }
    void Key(engine::KeyCode key) {
        engine::Input::InjectKeyDown(key);
        Frame();
        engine::Input::InjectKeyUp(key);
        Frame();
    }
    void Pad(engine::GamepadButton button) {
        engine::Input::InjectButtonDown(button);
        Frame();
        engine::Input::InjectButtonUp(button);
        Frame();
    }
    static std::string Focused() {
        engine::Selectable* s = engine::FocusNavigation::Get().selected();
        return s ? s->gameObject()->name() : "";
    }
    // Moves the focus with `step` until the named control has it; false when it never comes.
    template <typename Step>
    bool FocusOn(const std::string& control, Step step) {
        // The focus is checked before a step is made, so a control that already has it costs none;
        // the limit of 30 ends a walk that circles without meeting the name.
        for (int i = 0; i < 30 && Focused() != control; ++i) step();
        return Focused() == control;
    }
};

TEST_F(ScenarioControlsTest, TheKeyboardAloneMovesThroughTheMenuPressesAndGoesBack) {
    ASSERT_TRUE(ToMainPanel());
    EXPECT_EQ(Focused(), "") << "no focus until a key asks for it";
    ASSERT_TRUE(FocusOn("btFight", [&] { Key(engine::KeyCode::Tab); }));
    Key(engine::KeyCode::Return);
    ASSERT_TRUE(Until("PanelStartGameShop", 120)) << "Enter pressed the focused Fight";
    ASSERT_TRUE(FocusOn("btFight", [&] { Key(engine::KeyCode::Tab); })) << "the shop's own Fight, on top";
    Key(engine::KeyCode::Escape);
    ASSERT_TRUE(Until("PanelMainMenu", 120)) << "Escape is Back";
}

TEST_F(ScenarioControlsTest, TheControllerAloneMovesThroughTheMenuPressesAndGoesBack) {
    ASSERT_TRUE(ToMainPanel());
    // Down is tried only when 30 steps to the right have failed, and it starts from wherever those
    // left the focus.
    ASSERT_TRUE(FocusOn("btFight", [&] { Pad(engine::GamepadButton::DPadRight); }) ||
                FocusOn("btFight", [&] { Pad(engine::GamepadButton::DPadDown); }));
    Pad(engine::GamepadButton::A);
    ASSERT_TRUE(Until("PanelStartGameShop", 120)) << "A pressed the focused Fight";
    Pad(engine::GamepadButton::B);
    ASSERT_TRUE(Until("PanelMainMenu", 120)) << "B is Back";
}

TEST_F(ScenarioControlsTest, AKeyReboundInTheSettingsIsStoredShownAndJumps) {
    ASSERT_TRUE(ToMainPanel());
    Press("tgMenu");
    Press("btSetting");
    ASSERT_TRUE(Until("PanelTopMenu", 120));
    Press("btKeyJump");
    // The press on the row leaves it waiting for a key, so this W is taken as the new binding.
    Key(engine::KeyCode::W);
    EXPECT_EQ(engine::PlayerPrefs::GetString("keyJump"), "W") << "stored at once";
    engine::Selectable* row = game::InterfaceControls::Find("btKeyJump");
    ASSERT_TRUE(row);
    auto* label = row->transform().Find("Label")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "JUMP   W");
    Press("btKeySkill1");
    Key(engine::KeyCode::Escape);  // no key for a skill: the wait ends and Back leaves the page
    EXPECT_EQ(GameScripts::KeyBindings::Key(GameScripts::HeroAction::Skill1), engine::KeyCode::S);
    ASSERT_TRUE(Until("PanelMainMenu", 200));

    // Both panels have a btFight, so the path in front of the name says which one is meant.
    Play(R"({"steps": [{"press": "PanelMainMenu/btFight"}, {"until": "PanelStartGameShop", "maxFrames": 60},
                       {"press": "PanelStartGameShop/btFight"}, {"until": "LoadingStory", "maxFrames": 120},
                       {"press": "LoadingStory/btSkip"}, {"until": "GameStart", "maxFrames": 600}]})");
    ASSERT_TRUE(hero());
    // The hero has to be running already, or finding him in Run after Space would prove nothing.
    ASSERT_TRUE(RunUntil([] { return hero()->currentState() == PlayerState::Run; }, 240));
    Frame(10);
    Key(engine::KeyCode::Space);
    Frame(5);
    EXPECT_EQ(hero()->currentState(), PlayerState::Run) << "Space is no longer the jump";
    // Injected by hand because Key would run a second frame before the state could be read.
    engine::Input::InjectKeyDown(engine::KeyCode::W);
    Frame();
    EXPECT_EQ(hero()->currentState(), PlayerState::Jump) << "W jumps, on the frame it is pressed";
    engine::Input::InjectKeyUp(engine::KeyCode::W);
    Frame();
}

}  // namespace
