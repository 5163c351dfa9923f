/*
 * Boots the game inside the benchmark process, steps it one fixed frame at a time and takes it
 * down again. The constructor prepares SDL, a temporary data folder and an optional offscreen
 * target before starting the game; a failing step leaves its reason in _error and returns early.
 * Once booted, a listener appends each broadcast game state to _states, and RunUntil plays frames
 * until the wanted state is in that list. ReachQuietStage builds on this and must succeed before a
 * benchmark places its own objects. The destructor also copes with a run that stopped halfway
 * through booting.
 */
#include "PlayedRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "game/session/SessionOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/Context.h"
#include "game/core/SceneIndex.h"
#include "game/core/MessageManager.h"
#include "game/player/InputController.h"
#include "game/player/PlayerController.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/progress/QuestManager.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/run/LevelManager.h"
#include "game/session/GameBoot.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/ui/menu/LoadingStory.h"

namespace bench {

using GameScripts::GameState;

namespace {
// A fixed date, so the daily parts of the stored progress play the same in every run.
constexpr const char* kClock = "--clock=2024-03-10T12:00:00";
// Also bounds the wait for the hero to land, counted afresh, so ReachQuietStage plays at most 1200
// frames.
constexpr int kStartFrames = 600;  // boot, loading and run entry take a few dozen frames
}  // namespace

PlayedRun::PlayedRun(const Setup& setup) {
    // SDL picks its drivers from the environment, so these come before SDL_Init. The final 0 keeps
    // a value the caller has already set.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetLevel("warning");
    game::GameBoot::ResetProcess();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        _error = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    auto pattern = (std::filesystem::temp_directory_path() / "fivefold-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this
    // call.
    if (!mkdtemp(pattern.data())) {
        _error = "no temporary data folder";
        return;
    }
    _dataDir = pattern;
    if (setup.draw) {
        _target = engine::OffscreenTarget::Create(kWidth, kHeight);
        if (!_target) {
            _error = "no offscreen target";
            return;
        }
        // Input is given the target's size so that screen positions and the drawn picture share
        // one scale.
        engine::Input::SetScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
        engine::RenderSystem::Get().SetTarget(_target.get());
    }
    engine::Random::InitState(setup.seed);
    game::SessionOptions options;
    options.headless = true;
    options.seed = setup.seed;
    options.dataDir = _dataDir.string();
    options.scene = game::SceneIndex::RunEntry;  // the run is measured, not the way there through the menu
    options.passThrough = setup.flags;
    options.passThrough.emplace_back(kClock);
    if (!game::GameBoot::Start(options)) {
        _error = "the game did not boot";
        return;
    }
    _booted = true;
    // Registered only after a successful start, so a state broadcast during Start itself is not in
    // _states.
    CustomMessage::MessageManager::AddListener(CustomMessage::MessageName::GameStateChange,
                                               CustomMessage::Callback<GameState>(this, &PlayedRun::Record));
    // Room for 64 states up front keeps Record from allocating in the middle of a measured frame
    // until that many have come in.
    _states.reserve(64);
}

// Runs after a failed constructor too, since that returns instead of throwing: _booted guards the
// game's own shutdown, and the data folder is removed only if it was made.
PlayedRun::~PlayedRun() {
    if (_booted) {
        engine::World::Get().NotifyQuit();
        game::GameBoot::Shutdown();
        engine::World::Get().Reset();
    }
    // The render system holds a plain pointer to the target, so it has to let go before the target
    // is freed.
    engine::RenderSystem::Get().SetTarget(nullptr);
    _target.reset();
    game::GameBoot::ResetProcess();
    SDL_Quit();
    std::error_code ignored;
    if (!_dataDir.empty()) std::filesystem::remove_all(_dataDir, ignored);
}

bool PlayedRun::Frame() {
    if (!game::GameBoot::BeforeFrame()) return false;
    ++_frames;
    engine::World::Get().Frame(kFrame);
    // The story on the run's entry is skipped as soon as it lets a player skip it.
    if (auto* story = dynamic_cast<GameScripts::LoadingStory*>(GameScripts::UIPanel::FindSettled("LoadingStory")))
        story->OnClickSkip();
    // A quit asked for during this frame returns false although the frame was played and counted;
    // a refusal by BeforeFrame returns before either.
    return !engine::Application::quitRequested;
}

bool PlayedRun::RunUntil(GameState state, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (!Frame()) return false;
        // The whole history is searched, so a state broadcast before this call also ends the wait,
        // after one more frame.
        if (seen(state)) return true;
    }
    return false;
}

bool PlayedRun::ReachQuietStage() {
    if (!_error.empty()) return false;
    if (!RunUntil(GameState::GameStart, kStartFrames)) {
        _error = "the first stage did not start";
        return false;
    }
    // Done right after GameStart, before the landing frames below, so the level flow is already
    // idle while the hero comes down.
    if (auto* level = engine::World::Get().FindObjectOfType<GameScripts::LevelManager>())
        level->currentState(GameScripts::LevelManager::LevelState::None);
    for (int i = 0; i < kStartFrames; ++i) {
        // The hero is looked up anew on each pass and may still be null; the test comes before the
        // frame, so a hero already running costs no extra one.
        if (hero() && hero()->currentState() == GameScripts::PlayerState::Run) return true;
        Frame();
    }
    _error = "the hero did not land";
    return false;
}

bool PlayedRun::seen(GameState state) const {
    return std::find(_states.begin(), _states.end(), state) != _states.end();
}

bool PlayedRun::SavePicture(const std::string& path) const { return _target && _target->SaveScreenshot(path); }

GameScripts::PlayerController* PlayedRun::hero() {
    return GameScripts::PlayerController::OfRun();
}

engine::Camera* PlayedRun::camera() {
    return engine::Camera::main();
}

void PlayedRun::Record(GameState state) {
    _states.push_back(state);
}

}  // namespace bench
