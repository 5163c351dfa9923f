/*
 * Feeds injected touches, keys, mouse and gamepad buttons to InputController and checks the
 * command it publishes each frame, then checks how KeyBindings maps actions to keys. Injected
 * events take effect at the next Input::BeginFrame, which also runs the action commands;
 * World::Frame then updates the components, and a follower records the command it sees there. The
 * controller's flags and command lists are static, so the fixture empties them along with the
 * world, the input and the preference store before every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/player/InputController.h"
#include "game/player/KeyBindings.h"

using namespace engine;
using GameScripts::HeroAction;
using GameScripts::HeroCommand;
using GameScripts::InputController;
using GameScripts::KeyBindings;

namespace {

// Records the frame's command as seen from its own Update.
struct CommandFollower : Component {
    // Gains one entry per update of this component, so seen[0] is the first frame run after
    // creation and seen.back() the latest.
    std::vector<HeroCommand> seen;
    void Update() override { seen.push_back(InputController::command()); }
    std::vector<bool> began() const {
        std::vector<bool> out;
        for (const HeroCommand& c : seen) out.push_back(c.jumpBegan);
        return out;
    }
    // Counts frames on which a jump began, not taps: two taps in one frame can add at most 1.
    int jumps() const {
        int n = 0;
        for (const HeroCommand& c : seen) n += c.jumpBegan ? 1 : 0;
        return n;
    }
};

// Several counters can share one log, which then shows both which commands ran and in what order.
struct Counter : Component {
    // Borrowed from the test and dereferenced unchecked by Fire, so it must be set before the
    // counter's command can run.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Fire() { log->push_back(name); }
};

// Replaces the interface with one rectangle and one flag, so a test decides by position or by
// focus whether a touch belongs to a control.
struct InputControllerTest : ::testing::Test {
    Rect uiButton{0, 0, 100, 100};  // stands in for a pause or skill button
    bool uiFocused = false;

    void SetUp() override {
        World::Get().Reset();
        Input::Reset();
        PlayerPrefs::Close();  // an empty store: the default keys
        Input::SetUIQueries({[this](Vec2 p) { return uiButton.Contains(p); }, [this] { return uiFocused; }});
        // The lists are static and would otherwise carry commands bound to an earlier test's
        // objects into this one.
        InputController::bt0.clear();
        InputController::bt1.clear();
        InputController::bt2.clear();
        InputController::isTouching = true;  // left over from an earlier run: creation must clear it
        controller = GameObject::Create("Input")->AddComponent<InputController>();
        follower = GameObject::Create("Follower")->AddComponent<CommandFollower>();
    }
    void TearDown() override {
        // The queries installed in SetUp capture this fixture, so they are replaced before it is
        // destroyed.
        Input::SetUIQueries({});
        World::Get().Reset();
        PlayerPrefs::Close();
    }
    // Input has to begin its frame before the world updates, or the components would see the
    // events one frame late.
    static void Frame() {
        Input::BeginFrame();
        World::Get().Frame(1.f / 60.f);
    }
    // Only queues the touch. Begin and end both fall into the next frame, which the caller has to
    // run.
    static void Tap(int finger, Vec2 p) {
        Input::InjectTouchBegin(finger, p);
        Input::InjectTouchEnd(finger, p);
    }
    // Runs two frames, one with the key going down and one with it released, so the press is the
    // second-last entry a follower records.
    static void Key(KeyCode key) {
        Input::InjectKeyDown(key);
        Frame();
        Input::InjectKeyUp(key);
        Frame();
    }

    InputController* controller = nullptr;
    CommandFollower* follower = nullptr;
};

TEST_F(InputControllerTest, CreationResetsTheSharedState) {
    EXPECT_TRUE(InputController::isListenerInput);
    EXPECT_FALSE(InputController::isTouching);
    EXPECT_EQ(InputController::swipeDirection, GameScripts::Swipe::None);
    Frame();
    EXPECT_FALSE(follower->seen.back().jumpBegan);
}

TEST_F(InputControllerTest, OnlyANewTouchOffTheInterfaceBeginsAJump) {
    // (50, 50) lies inside the 100 by 100 button, so the finger belongs to the button until it
    // lifts, wherever it moves.
    Input::InjectTouchBegin(1, {50, 50});  // on the button
    Frame();
    Input::InjectTouchMove(1, {500, 300});  // dragged off it: still not a new touch
    Frame();
    Input::InjectTouchEnd(1, {500, 300});
    Frame();
    EXPECT_EQ(follower->jumps(), 0);
    EXPECT_FALSE(follower->seen[0].jumpPressed) << "a finger on a control is the control's";

    // The finger is already up again when the frame runs, yet the tap counts as both begun and
    // pressed for that one frame.
    Tap(2, {500, 300});
    Frame();
    EXPECT_TRUE(follower->seen.back().jumpBegan);
    EXPECT_TRUE(follower->seen.back().jumpPressed);
    Frame();
    EXPECT_FALSE(follower->seen.back().jumpBegan) << "a jump begins on one frame only";
    EXPECT_FALSE(follower->seen.back().jumpPressed);
}

TEST_F(InputControllerTest, TwoFingersInOneFrameBeginOneJump) {
    LogCapture log;
    Tap(1, {400, 300});
    Tap(2, {600, 300});
    Frame();
    // The extra frames show that the second finger's touch is dropped, not saved up for a later
    // jump.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(follower->jumps(), 1);
    EXPECT_TRUE(log.Contains("tocuh phase Began false"));
}

TEST_F(InputControllerTest, AControlHoldingTheFocusSwallowsEveryTouch) {
    uiFocused = true;  // a slider being dragged with one finger
    LogCapture log;
    // The point is outside the button, so only the focus flag can hold this touch back.
    Tap(2, {600, 300});
    Frame();
    EXPECT_EQ(follower->jumps(), 0);
    EXPECT_FALSE(log.Contains("tocuh phase"));
}

// jumpPressed follows the hold, while jumpBegan marks a new press from any source: one for the
// key, then one for the tap made while the key is still down.
TEST_F(InputControllerTest, HeldSpaceIsPressedButBeginsOnce) {
    Input::InjectKeyDown(KeyCode::Space);
    Frame();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(follower->jumps(), 1) << "a held key is not a new press";
    EXPECT_TRUE(follower->seen.back().jumpPressed);
    Tap(1, {600, 300});  // tapped while Space is still held
    Frame();
    EXPECT_EQ(follower->jumps(), 2);
    Input::InjectKeyUp(KeyCode::Space);
    Frame();
    EXPECT_FALSE(follower->seen.back().jumpPressed);
}

TEST_F(InputControllerTest, TheCommandIsTheSameForEveryUpdateOrder) {
    // One follower made before the controller, one after.
    World::Get().Reset();
    // The reset removed the objects SetUp made, so the fixture's controller and follower pointers
    // must not be used in this test.
    auto* before = GameObject::Create("CloneA")->AddComponent<CommandFollower>();
    GameObject::Create("Input")->AddComponent<InputController>();
    auto* after = GameObject::Create("CloneB")->AddComponent<CommandFollower>();

    Frame();
    Input::InjectTouchBegin(1, {600, 300});
    Frame();
    Frame();  // finger still down
    Input::InjectTouchEnd(1, {600, 300});
    Frame();
    Input::InjectButtonDown(GamepadButton::A);
    Frame();
    Frame();
    // One entry per frame: idle, touch begins, touch held, touch ends, button A goes down, A held.
    // Only the second and fifth begin a jump.
    const std::vector<bool> expected{false, true, false, false, true, false};
    EXPECT_EQ(before->began(), expected);
    EXPECT_EQ(after->began(), expected);
}

// The follower still updates while the controller is inactive, so it must read an empty command
// although a tap and a held key are waiting.
TEST_F(InputControllerTest, NoCommandWithoutAnActiveController) {
    controller->gameObject()->SetActive(false);
    Tap(1, {600, 300});
    Input::InjectKeyDown(KeyCode::Space);
    Frame();
    EXPECT_FALSE(InputController::command().jumpBegan);
    EXPECT_FALSE(follower->seen.back().jumpPressed);
}

TEST_F(InputControllerTest, ActionCommandsRunInOrderFromKeysControllerAndButtons) {
    std::vector<std::string> fired;
    auto make = [&](const char* name) {
        auto* c = GameObject::Create(name)->AddComponent<Counter>();
        c->log = &fired;
        c->name = name;
        return c;
    };
    Counter* first = make("first");
    Counter* second = make("second");
    Counter* skill = make("skill");
    // bt0 belongs to action 0, run here by the A key, and bt2 to action 2, run by the right
    // shoulder button or by Press(Skill2).
    InputController::bt0.emplace_back(first, &Counter::Fire);
    InputController::bt0.emplace_back(second, &Counter::Fire);
    InputController::bt2.emplace_back(skill, &Counter::Fire);

    InputController::OnClickBt1();  // no skill system bound: nothing happens
    EXPECT_TRUE(fired.empty());
    Input::InjectKeyDown(KeyCode::A);
    // Begins only the input half of the frame, to show that the commands run there. The World call
    // below completes the same frame; calling Frame() instead would begin a second one.
    Input::BeginFrame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"})) << "before any component updates";
    World::Get().Frame(1.f / 60.f);
    EXPECT_TRUE(follower->seen.back().actions[0]);
    Input::InjectButtonDown(GamepadButton::RightShoulder);
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "skill"}));
    InputController::Press(HeroAction::Skill2);  // the display's button, or the bot through it
    Frame();
    // The log now holds first, second, skill, skill. The A key was never released, yet actions[0]
    // is false below, because an action is flagged on its press and not while it is held.
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_TRUE(follower->seen.back().actions[2]);
    EXPECT_FALSE(follower->seen.back().actions[0]);

    // Erasing works by value: a new Command built from the same object and method equals the
    // stored one.
    std::erase(InputController::bt0, InputController::Command(first, &Counter::Fire));
    Object::Destroy(second->gameObject());
    Frame();
    fired.clear();
    InputController::OnClickBt0();  // one removed, the other's object is gone
    EXPECT_TRUE(fired.empty());

    // bt2 still holds the living skill counter, so the empty log below is due to the flag alone,
    // which gates both the click handlers and Press.
    InputController::isListenerInput = false;
    InputController::OnClickBt2();
    InputController::Press(HeroAction::Skill2);
    Frame();
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(follower->seen.back().actions[2]);
}

// A left press off the interface acts like a touch: it begins a jump, and isTouching stays true
// until the button is released.
TEST_F(InputControllerTest, LeftMouseHeldIsTouching) {
    Input::InjectMouseDown(MouseButton::Left, {600, 300});
    Frame();
    EXPECT_TRUE(InputController::isTouching);
    EXPECT_TRUE(follower->seen.back().jumpBegan);
    Input::InjectMouseUp(MouseButton::Left, {600, 300});
    Frame();
    EXPECT_FALSE(InputController::isTouching);
}

TEST_F(InputControllerTest, BackFromEscapeAndTheControllersBackAndB) {
    for (GamepadButton b : {GamepadButton::Back, GamepadButton::B}) {
        Input::InjectButtonDown(b);
        Frame();
        EXPECT_TRUE(follower->seen.back().back);
        Input::InjectButtonUp(b);
        Frame();
        EXPECT_FALSE(follower->seen.back().back);
    }
    Key(KeyCode::Escape);
    // The last entry is the frame of the release, so the press is the one before it.
    EXPECT_TRUE(follower->seen[follower->seen.size() - 2].back);
}

// ---- the bound keys ----

struct BindingCase {
    HeroAction action;
    KeyCode key;
};

TEST_F(InputControllerTest, ABoundKeyActsAndTheOldOneNoLonger) {
    std::vector<std::string> fired;
    auto* attack = GameObject::Create("attack")->AddComponent<Counter>();
    attack->log = &fired;
    attack->name = "attack";
    InputController::bt0.emplace_back(attack, &Counter::Fire);

    // The controller already exists, so the new keys must take effect without creating it again.
    // No other action held W or J, so nothing is swapped and Space and A are left without an
    // action.
    ASSERT_TRUE(KeyBindings::Bind(HeroAction::Jump, KeyCode::W));
    ASSERT_TRUE(KeyBindings::Bind(HeroAction::BaseAttack, KeyCode::J));
    // Bindings are stored as key names under "key" followed by the action's name.
    EXPECT_EQ(PlayerPrefs::GetString("keyJump"), "W");
    EXPECT_EQ(PlayerPrefs::GetString("keyBaseAttack"), "J");
    Key(KeyCode::Space);
    Key(KeyCode::A);
    EXPECT_EQ(follower->jumps(), 0);
    EXPECT_TRUE(fired.empty());
    Key(KeyCode::W);
    Key(KeyCode::J);
    EXPECT_EQ(follower->jumps(), 1);
    EXPECT_EQ(fired.size(), 1u);
    Input::InjectButtonDown(GamepadButton::A);  // the controller's buttons stay
    Frame();
    EXPECT_EQ(follower->jumps(), 2);
}

TEST_F(InputControllerTest, KeyBindingsDefaultsSwapsAndRefusals) {
    const BindingCase defaults[] = {{HeroAction::Jump, KeyCode::Space},
                             {HeroAction::BaseAttack, KeyCode::A},
                             {HeroAction::Skill1, KeyCode::S},
                             {HeroAction::Skill2, KeyCode::D}};
    for (const BindingCase& c : defaults) EXPECT_EQ(KeyBindings::Key(c.action), c.key) << KeyBindings::Name(c.action);

    // Taking a key another action holds hands that action this one's old key.
    ASSERT_TRUE(KeyBindings::Bind(HeroAction::Skill1, KeyCode::A));
    // Skill1 held S and takes A from BaseAttack, which receives S in return, so no two actions
    // share a key and none is left without one.
    EXPECT_EQ(KeyBindings::Key(HeroAction::Skill1), KeyCode::A);
    EXPECT_EQ(KeyBindings::Key(HeroAction::BaseAttack), KeyCode::S);

    // A refused key makes Bind return false and leaves the current binding as it was.
    for (KeyCode refused : {KeyCode::Escape, KeyCode::Return, KeyCode::UpArrow, KeyCode::None}) {
        EXPECT_FALSE(KeyBindings::Bind(HeroAction::Jump, refused));
        EXPECT_EQ(KeyBindings::Key(HeroAction::Jump), KeyCode::Space);
    }

    LogCapture log;
    // Writing to the store directly bypasses the checks in Bind, so Key has to validate what it
    // reads. An unknown name and a key that may not be bound both fall back to the action's
    // default and are logged.
    PlayerPrefs::SetString("keySkill2", "Banana");
    EXPECT_EQ(KeyBindings::Key(HeroAction::Skill2), KeyCode::D);
    PlayerPrefs::SetString("keyJump", "Escape");
    EXPECT_EQ(KeyBindings::Key(HeroAction::Jump), KeyCode::Space);
    EXPECT_TRUE(log.Contains("keySkill2 holds \"Banana\""));
    EXPECT_TRUE(log.Contains("keyJump holds \"Escape\""));

    // Must undo the swap of Skill1 and BaseAttack as well as the two unusable stored names.
    KeyBindings::Reset();
    for (const BindingCase& c : defaults) EXPECT_EQ(KeyBindings::Key(c.action), c.key);
}

}  // namespace
