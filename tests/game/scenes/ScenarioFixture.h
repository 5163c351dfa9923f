#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/session/SessionOptions.h"
#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIScreen.h"
#include "game/core/Context.h"
#include "game/core/MessageManager.h"
#include "game/core/PoolManager.h"
#include "game/core/PoolObjectManager.h"
#include "game/core/SceneIndex.h"
#include "game/enemies/EnemyHealth.h"
#include "game/player/InputController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerStatusEffect.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/QuestManager.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/session/GameBoot.h"
#include "game/session/ScenarioRunner.h"
#include "game/session/ScenarioScript.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/skills/SkillSystem.h"
#include "game/ui/ingame/GamePlayUIController.h"
#include "game/ui/menu/PanelDailyLoginBonus.h"
#include "game/ui/menu/UIPanel.h"
#include "tests/game/support/PooledCopies.h"
#include "tests/game/support/QuestReports.h"
#include "tests/support/TempDir.h"

namespace scenario_test {

using GameScripts::GameState;

using Report = game_test::QuestReport;

// The real game booted in this process, headless, straight into a run: the run entry and the first stage, built
// from content/ with every real template, a fresh data folder and a fixed seed (or through the menu, BootMenu).
// Frames are 1/60 s, as in a headless run of the game. Input goes through the input layer (touches) or the in-game
// buttons' commands; the test reads back the run's counters, the hero, the level flow and the stored
// progress.
class ScenarioTest : public ::testing::Test {
protected:
    static constexpr uint64_t kSeed = 20240310;
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr const char* kClock = "--clock=2024-03-10T12:00:00";
    // The local time the next Launch starts at (a relaunch on another day sets it first).
    std::string launchClock = kClock;
    // Launches play as after the tutorial (--tutorial-step Completed, nothing stored) unless the flags name a
    // step, the tutorial stage is booted, or the test plays a fresh install as a new player does.
    bool freshInstall = false;
    static constexpr int kTapFinger = 3;
    static constexpr float kChestHeight = 0.9f;
    // How far ahead an enemy is when the base attack is pressed: its swing lands at the first attack event,
    // before the enemies' own reach boxes get to the hero.
    static constexpr float kStrikeDistance = 2.3f;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::Log::SetLevel("warning");
        _fixedDeltaTime = engine::Time::fixedDeltaTime;
        game::GameBoot::ResetProcess();
        ASSERT_FALSE(dataDir.Path().empty()) << "a fresh data folder";
    }

    void TearDown() override {
        onFrame = nullptr;
        Shutdown();
        game::GameBoot::ResetProcess();
        engine::Time::fixedDeltaTime = _fixedDeltaTime;
    }

    // ---- before the boot ----

    // Writes stored progress into this test's data folder, as an earlier session of the game would have.
    void Store(const std::function<void()>& write) const {
        engine::PlayerPrefs::Open(dataDir.Path().string());
        write();
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Close();
    }

    // ---- the boot ----

    // Starts the game with these game flags (--hero N, ...) and plays until the first stage broadcasts
    // GameStart; `scene` as --scene N (the run entry, or a stage: the run starts there).
    [[nodiscard]] bool Boot(std::vector<std::string> flags = {}, int scene = game::SceneIndex::RunEntry) {
        return Launch(std::move(flags), scene) && SkipStory() && RunUntilState(GameState::GameStart, 600) &&
               hero() && run().hero()->activeSelf();
    }
    // Starts the game as a player does, in the menu, and plays until its first screen has settled; the advert
    // consent (a fresh data folder asks for it) is accepted and the day's login bonus (on a new day), which waits
    // for it, closed, as a player would.
    [[nodiscard]] bool BootMenu(std::vector<std::string> flags = {}) {
        return SettleMenu(std::move(flags)) && AcceptConsent() && CloseLoginBonus();
    }
    [[nodiscard]] bool SettleMenu(std::vector<std::string> flags = {}) {
        return Launch(std::move(flags), game::SceneIndex::MainMenu) &&
               RunUntil([] { return GameScripts::UIPanel::FindSettled("PanelIntroduce") != nullptr; }, 120);
    }
    bool AcceptConsent() {
        if (GameScripts::UIPanel::FindSettled("Consent")) Play(R"({"steps": [{"press": "btAcceptPrivacy"}, {"run": 2}]})");
        return !GameScripts::UIPanel::FindSettled("Consent");
    }
    bool CloseLoginBonus() {
        engine::Handle<GameScripts::PanelDailyLoginBonus> login(
            engine::World::Get().FindObjectOfType<GameScripts::PanelDailyLoginBonus>());
        if (!login || !login->isShowing()) return true;
        if (!RunUntil([login] { return !login || login->isSettled(); }, 120) || !login) return false;
        login->OnClickExit();
        return RunUntil([login] { return !login || !login->isShowing(); }, 120);
    }
    // Taps the story's Skip once it shows (the story is on every run's entry); false when it never shows.
    bool SkipStory() {
        if (!RunUntil([] { return GameScripts::UIPanel::FindSettled("LoadingStory") != nullptr; }, 120)) return false;
        Play(R"({"steps": [{"press": "LoadingStory/btSkip"}]})");
        return true;
    }
    // Starts the game in the menu and taps into a run as a player does (no bonus item), until GameStart.
    [[nodiscard]] bool BootThroughMenu(std::vector<std::string> flags = {}) {
        if (!BootMenu(std::move(flags))) return false;
        Play(R"({"steps": [{"press": "btTouchToPlay"}, {"until": "PanelMainMenu", "maxFrames": 300},
                           {"press": "PanelMainMenu/btFight"}, {"until": "PanelStartGameShop", "maxFrames": 60},
                           {"press": "PanelStartGameShop/btFight"}, {"until": "LoadingStory", "maxFrames": 120},
                           {"press": "LoadingStory/btSkip"}, {"until": "GameStart", "maxFrames": 600}]})");
        return hero() && run().hero()->activeSelf();
    }
    bool Launch(std::vector<std::string> flags, int scene) {
        engine::Random::InitState(kSeed);
        game::SessionOptions options;
        options.headless = true;
        options.seed = kSeed;
        options.dataDir = dataDir.Path().string();
        options.scene = scene;
        options.passThrough = std::move(flags);
        options.passThrough.emplace_back(launchClock);
        const bool namesStep = std::any_of(options.passThrough.begin(), options.passThrough.end(),
                                           [](const std::string& f) { return f.starts_with("--tutorial-step"); });
        if (!freshInstall && !namesStep && scene != game::SceneIndex::TutorialStage)
            options.passThrough.insert(options.passThrough.end(), {"--tutorial-step", "Completed"});
        if (!game::GameBoot::Start(options)) return false;
        _booted = true;
        CustomMessage::MessageManager::AddListener(
            CustomMessage::MessageName::GameStateChange,
            CustomMessage::Callback<GameState>(this, &ScenarioTest::Record));
        game_test::RecordQuestReports(_reports);
        return true;
    }

    // Ends the game as the application does: quit notice, store saved and closed, world gone.
    void Shutdown() {
        if (!_booted) return;
        _booted = false;
        engine::World::Get().NotifyQuit();
        game::GameBoot::Shutdown();
        engine::World::Get().Reset();
    }

    // ---- time and input ----

    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (_script) _script->BeforeFrame();
            ReleaseTap();
            game::GameBoot::BeforeFrame();  // the frame's input, as the application's loop takes it
            ++_frames;
            engine::World::Get().Frame(kFrame);
            if (onFrame) onFrame();
        }
    }
    // Frames for `seconds` of real time (game time too while the time scale is 1).
    void Seconds(float seconds) { Frame(static_cast<int>(seconds * 60.f + 0.5f)); }
    // Frames until `done` holds (checked after each frame), at most `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    bool RunUntilState(GameState state, int maxFrames) {
        size_t seen = _states.size();
        return RunUntil(
            [&] {
                return std::find_if(_states.begin() + static_cast<long>(seen), _states.end(),
                                    [&](auto& s) { return s.second == state; }) != _states.end();
            },
            maxFrames);
    }
    // Plays a scenario script to its end through the game's own script runner.
    void Play(const std::string& scriptJson) {
        bool ok = false;
        _script =
            std::make_unique<game::ScenarioRunner>(game::ScenarioScript::Parse("scenario", scriptJson, &ok));
        ASSERT_TRUE(ok) << scriptJson;
        while (!_script->finished()) Frame();
        EXPECT_EQ(_script->Dump()["missedPresses"], nlohmann::json::array()) << "every press found its control";
        _script.reset();
    }
    // A finger down at `at` (screen pixels, from the top left), lifted there the next frame.
    void Touch(engine::Vec2 at) {
        engine::Input::InjectTouchBegin(kTapFinger, at);
        _tapAt = at;
        _tapDown = true;
        _tapFrame = _frames;
    }
    // A tap in the middle of the screen, away from every control: a jump.
    void Tap() { Touch(engine::UIScreen::size * 0.5f); }
    // A tap on one of the in-game display's buttons.
    void Touch(const engine::Handle<engine::Button>& button) {
        // Laid out as a touch lays it out; headless, nothing is drawn that would have done it already.
        for (engine::UICanvas* canvas : engine::UICanvas::Sorted()) canvas->Layout();
        const engine::Rect r = button->GetComponent<engine::RectTransform>()->rect();
        Touch({r.x + r.w / 2, r.y + r.h / 2});
    }
    static GameScripts::PanelGamePlay& hud() {
        return *GameScripts::GamePlayUIController::instance->pnlGamePlay;
    }
    // The in-game action buttons: 0 base attack, 1 and 2 the skills.
    static void Button(int index) {
        if (index == 0) GameScripts::InputController::OnClickBt0();
        if (index == 1) GameScripts::InputController::OnClickBt1();
        if (index == 2) GameScripts::InputController::OnClickBt2();
    }

    // ---- the run ----

    static GameScripts::GameController& run() { return *GameScripts::GameController::instance; }
    static GameScripts::PlayerController* hero() { return GameScripts::PlayerController::OfRun(); }
    static GameScripts::PlayerHealth& health() { return *hero()->GetComponent<GameScripts::PlayerHealth>(); }
    static GameScripts::PlayerStatusEffect& status() {
        return *hero()->GetComponent<GameScripts::PlayerStatusEffect>();
    }
    static GameScripts::SkillSystem& skills() { return *hero()->GetComponent<GameScripts::SkillSystem>(); }
    static GameScripts::LevelManager* level() {
        return engine::World::Get().FindObjectOfType<GameScripts::LevelManager>();
    }
    static engine::Vec2 heroPosition() { return hero()->transform().position(); }
    static float groundY() { return heroPosition().y; }
    // Stops the level flow from placing anything more, so what a test places is all there is ahead.
    static void QuietStage() { level()->currentState(GameScripts::LevelManager::LevelState::None); }

    // A copy of a registered template ("Enemies/Enemy_Blazer", "Items/Coin", ...) in the stage at `at`.
    static engine::GameObject* Place(const std::string& path, engine::Vec2 at) {
        engine::Template t = engine::Resources::Load(path);
        if (!t) return nullptr;
        engine::GameObject* go = t.Instantiate();
        go->transform().SetPosition(at);
        return go;
    }
    // A copy taken from one of the stage's pools, active.
    static engine::GameObject* Spawn(CustomPool::PoolName pool, CustomPool::PoolKey key, engine::Vec2 at) {
        auto* p = CustomPool::PoolManager::GetPool(pool);
        return p ? p->Spawn(key, at, true) : nullptr;
    }

    // Active pooled copies named `name` (taken from a pool and not yet returned).
    static std::vector<engine::GameObject*> ActiveCopies(const std::string& name) {
        return game_test::ActiveCopies(name);
    }

    // An enemy arrow from the stage's pool, flying at the hero's chest from `ahead` units in front of him.
    static engine::GameObject* ShootArrow(float ahead) {
        return Spawn(CustomPool::PoolName::PoolEnemy, CustomPool::PoolKey::AntbowArrow,
                     heroPosition() + engine::Vec2{ahead, kChestHeight});
    }
    // Arrows one after the other until the hero's health is down to `left`; false when one misses him.
    bool HurtDownTo(float left) {
        while (health().currentHealth() > left) {
            const float before = health().currentHealth();
            if (!ShootArrow(3) || !RunUntil([&] { return health().currentHealth() < before; }, 60))
                return false;
        }
        return true;
    }
    // Waits for the enemy to come within the reach of the hero's swing, presses the base attack and waits
    // for the enemy to go down; false when it is still standing.
    bool StrikeDown(engine::GameObject* enemy) {
        auto* target = enemy->GetComponent<GameScripts::EnemyHealth>();
        if (!target) return false;
        if (!RunUntil([&] { return enemy->transform().position().x - heroPosition().x < kStrikeDistance; },
                      600))
            return false;
        Button(0);
        return RunUntil([&] { return target->isDead(); }, 60);
    }
    bool Landed() {
        return RunUntil([] { return hero()->currentState() == GameScripts::PlayerState::Run; }, 120);
    }

    // ---- what happened ----

    int Count(GameState state) const {
        return static_cast<int>(
            std::count_if(_states.begin(), _states.end(), [&](auto& s) { return s.second == state; }));
    }
    // The frame at which `state` was first broadcast, -1 when it was not.
    long FrameOf(GameState state) const {
        for (auto& [frame, s] : _states)
            if (s == state) return frame;
        return -1;
    }
    std::vector<Report> ReportsOf(GameScripts::TrackingPropertyName property) const {
        return game_test::ReportsOf(_reports, property);
    }
    long frames() const { return _frames; }

    // The coin balance as it stands in the store on disk, read back by a fresh connection.
    int StoredCoinsOnDisk() const {
        engine::PrefsStore store;
        if (!store.OpenFolder(dataDir.Path())) return -1;
        return store.GetInt(GameScripts::PrefKeys::kCoin);
    }

    // An authored table as the game's content folder has it, read on its own (not through the game's
    // loaders).
    static nlohmann::json Content(const std::string& path) {
        std::ifstream in(std::filesystem::path(engine::ContentFile::contentRoot()) / path);
        return nlohmann::json::parse(in, nullptr, false);
    }

    // This test's data folder, removed after the test.
    testing_support::TempDir dataDir;
    // Called after every frame, for tests that sample the run as it goes.
    std::function<void()> onFrame;

private:
    void ReleaseTap() {
        if (!_tapDown || _tapFrame == _frames) return;
        engine::Input::InjectTouchEnd(kTapFinger, _tapAt);
        _tapDown = false;
    }
    void Record(GameState state) { _states.emplace_back(_frames, state); }

    bool _booted = false;
    float _fixedDeltaTime = 0;
    long _frames = 0;
    bool _tapDown = false;
    long _tapFrame = -1;
    engine::Vec2 _tapAt{};
    std::unique_ptr<game::ScenarioRunner> _script;
    std::vector<std::pair<long, GameState>> _states;
    std::vector<Report> _reports;
};

}  // namespace scenario_test
