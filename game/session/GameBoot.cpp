#include "game/session/GameBoot.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/anim/SkeletonLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipCache.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessResets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TrustedClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundSets.h"
#include "game/core/SceneIndex.h"
#include "game/core/Texts.h"
#include "game/player/InputController.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameManager.h"
#include "game/scenes/SceneRegistry.h"
#include "game/scenes/ZoneLoader.h"
#include "game/scenes/bosses/BossTemplates.h"
#include "game/session/GameFlags.h"
#include "game/session/PlaySession.h"
#include "game/session/ScenarioRunner.h"
#include "game/ui/menu/HeroFigure.h"
#include "game/ui/menu/MenuSettings.h"

namespace game {

namespace {

// The scenario being played, if any.
std::unique_ptr<ScenarioRunner> _runner;
std::string _dumpPath;
bool _stopWhenScriptEnds = false;
// The bot, the run count, recording or replaying.
std::unique_ptr<PlaySession> _session;
bool _frameCapped = false;

// The content folder: next to the working directory, in an installed game's share folder, or up from the
// executable (build/<preset>/app/).
std::filesystem::path FindContent() {
    namespace fs = std::filesystem;
    if (fs::is_directory("content")) return "content";
    if (char* base = SDL_GetBasePath()) {
        fs::path p(base);
        SDL_free(base);
        // An installed game keeps its content in <prefix>/share/fivefold beside <prefix>/bin.
        if (fs::path installed = p / ".." / "share" / "fivefold" / "content"; fs::is_directory(installed))
            return installed.lexically_normal();
        for (int up = 0; up < 5 && !p.empty(); ++up, p = p.parent_path())
            if (fs::is_directory(p / "content")) return p / "content";
    }
    return "content";
}

engine::PlatformConfig PlatformSettings(const game::SessionOptions& options, std::vector<std::string>& rest) {
    engine::PlatformConfig config;
    config.headless = options.headless;
    config.dataDir = options.dataDir.empty() ? engine::PrefsStore::DefaultFolder().string() : options.dataDir;
    for (auto& arg : options.passThrough)
        if (!config.ParseFlag(arg)) rest.push_back(arg);
    return config;
}

// Rendered clips are kept in the player's data folder; FIVEFOLD_CLIP_CACHE names a folder shared by many
// processes instead (the tests and the soak, which each start on an empty data folder).
void UseClipCache(const game::SessionOptions& options) {
#ifndef __EMSCRIPTEN__
    if (const char* shared = std::getenv("FIVEFOLD_CLIP_CACHE"); shared && *shared) {
        engine::ClipCache::Configure(shared, false);
        return;
    }
    const auto data = options.dataDir.empty() ? engine::PrefsStore::DefaultFolder() : std::filesystem::path(options.dataDir);
    engine::ClipCache::Configure(data / "clip-cache", true);
#else
    (void)options;
#endif
}

}  // namespace

void GameBoot::Prepare() {
    engine::ContentFile::SetContentRoot(FindContent().string());
    std::vector<std::string> rigs;
    for (int hero = 0; hero < GameScripts::kPlayerNameCount; ++hero)
        rigs.push_back(GameScripts::HeroFigure::RigPath(static_cast<GameScripts::PlayerName>(hero)));
    engine::anim::SkeletonLoader::Prefetch(rigs);
    engine::MixerLibrary::StartOpening();
}

void GameBoot::FinishPrepared() {
    engine::anim::SkeletonLoader::FinishPrefetch();
    engine::MixerLibrary::FinishOpening();
}

std::optional<std::string> GameBoot::CheckFlags(const game::SessionOptions& options) {
    std::vector<std::string> gameArgs;
    engine::PlatformConfig config = PlatformSettings(options, gameArgs);
    if (!config.badFlags.empty()) return config.badFlags.front();
    GameFlags flags;
    if (!GameFlags::Parse(gameArgs, flags)) return flags.errors.front();
    return std::nullopt;
}

bool GameBoot::StartScenario(const game::SessionOptions& options) {
    _dumpPath = options.dumpPath;
    if (options.scriptPath.empty()) {
        // A dump without a script describes a run that the frame count ends.
        if (!_dumpPath.empty()) _runner = std::make_unique<ScenarioRunner>(ScenarioScript{});
        _stopWhenScriptEnds = false;
        return true;
    }
    bool ok = false;
    auto script = ScenarioScript::Load(options.scriptPath, &ok);
    if (!ok) return false;
    _runner = std::make_unique<ScenarioRunner>(std::move(script));
    _stopWhenScriptEnds = true;
    return true;
}

bool GameBoot::Start(const game::SessionOptions& given) {
    std::optional<ReplayFile> replay;
    auto prepared = PlaySession::Prepare(given, replay);
    if (!prepared) return false;
    const game::SessionOptions& options = *prepared;
    _frameCapped = options.frames >= 0;
    // One physics step per 60 Hz frame: smooth motion without interpolation, and the same steps headless.
    engine::Time::fixedDeltaTime = 1.f / 60.f;
    auto content = FindContent();
    engine::ContentFile::SetContentRoot(content.string());
    if (options.dataDir.empty())
        engine::PlayerPrefs::Open();
    else
        engine::PlayerPrefs::Open(options.dataDir);

    std::vector<std::string> gameFlags;
    engine::Platform::Init(PlatformSettings(options, gameFlags));
    GameScripts::PlayerPrefManager::SetClock(
        [] { return GameScripts::DateTime::FromTicks(engine::TrustedClock::Get().NowTicks()); });
    UseClipCache(options);
    engine::AudioSystem::Start(content / "audio");
    SoundSets::Load(content / "audio" / "sound_sets.json");
    GameScripts::MenuSettings::Load("ui/menu.json");
    GameFlags flags;
    if (!GameFlags::Parse(gameFlags, flags)) return false;
    GameScripts::Texts::Load(flags.language);
    // The tutorial stage only runs its lessons' mode during the tutorial's game-play step.
    if (options.scene == SceneIndex::TutorialStage && !flags.tutorialStep)
        flags.tutorialStep = GameScripts::TutorialStep::GamePlay;
    // A start past the menu skips where the tutorial is taught: it plays as after the tutorial.
    else if (options.scene >= 0 && options.scene != SceneIndex::MainMenu && !flags.tutorialStep)
        flags.tutorialStep = GameScripts::TutorialStep::Completed;
    GameScripts::GameManager::SetProcessOverrides(flags.hero, flags.tutorialStep);
    SceneRegistry::Register();
    // A boss tried on every stage takes the place of each stage's own, after the boss kinds registered.
    if (flags.boss) BossTemplates::Register(GameScripts::BossTable::kPath, flags.boss);
    _session = std::make_unique<PlaySession>(options, flags, std::move(replay));

    int first = options.scene >= 0 ? options.scene : SceneRegistry::kFirstScene;
    // A stage is played in a run: the run's entry scene builds the hero and loads it.
    if (ZoneLoader::IsStage(first) || first == SceneIndex::TutorialStage) {
        ZoneLoader::startZone = first;
        first = SceneIndex::RunEntry;
    }
    if (!engine::SceneManager::IsRegistered(first)) {
        engine::Log::Error("No scene with build index {}", first);
        return false;
    }
    engine::SceneManager::LoadScene(first);
    return StartScenario(options);
}

void GameBoot::OnEvent(const SDL_Event& e) {
    // A replay plays its recorded inputs only.
    if (_session && _session->replaying()) return;
    if (_session) _session->OnEvent(e);
    engine::Input::ProcessEvent(e);
}

bool GameBoot::BeforeFrame() {
    bool going = !_session || _session->BeforeInput();
    going = going && (!_runner || _runner->BeforeFrame() || !_stopWhenScriptEnds);
    engine::Input::BeginFrame();
    if (_session) _session->AfterInput(going);
    return going;
}

float GameBoot::FrameTime(float measured) {
    return _session ? _session->FrameTime(measured) : measured;
}

int GameBoot::Shutdown() {
    int code = _session ? _session->Finish(_frameCapped) : 0;
    if (_runner && !_dumpPath.empty() && !_runner->WriteDump(_dumpPath)) code = 1;
    _runner.reset();
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    _session.reset();
    engine::AudioSystem::Shutdown();
    return code;
}

void GameBoot::ResetProcess() {
    // The engine's singletons and the game's shared state (which holds the rest of the game's process state)
    // each added their own reset when they first held something.
    engine::ProcessResets::RunAll();
}

}  // namespace game
