/*
 * Brings the process up and down around the game. Start finds the content folder, opens the saved
 * preferences, starts platform and audio, registers the scenes and loads the first one, in that
 * order because later steps read what earlier ones set up. Between Start and Shutdown, the two
 * small hooks pass events and frame starts to the input system.
 */
#include "game/scenes/GameBoot.h"

#include <SDL.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TrustedClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/audio/SoundSets.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/scenes/SceneRegistry.h"

namespace game {

namespace {

// The content folder: next to the working directory, or up from the executable (build/<preset>/app/).
std::filesystem::path FindContent() {
    namespace fs = std::filesystem;
    if (fs::is_directory("content")) return "content";
    // SDL hands over a string the caller must free, so it is copied into a path first. It ends in
    // a separator, and the first parent_path only strips that: from /r/build/x/app/ the five tries
    // are that folder, the same without the slash, /r/build/x, /r/build and finally /r.
    if (char* base = SDL_GetBasePath()) {
        fs::path p(base);
        SDL_free(base);
        for (int up = 0; up < 5 && !p.empty(); ++up, p = p.parent_path())
            if (fs::is_directory(p / "content")) return p / "content";
    }
    // Nothing was found, so the relative name is returned and any failure shows up when content is
    // read.
    return "content";
}

// Splits the pass-through arguments: flags the platform accepts end up in the config, the others
// go to `rest` in their original order.
engine::PlatformConfig PlatformSettings(const app::AppOptions& options, std::vector<std::string>& rest) {
    engine::PlatformConfig config;
    config.headless = options.headless;
    config.dataDir = options.dataDir.empty() ? engine::PrefsStore::DefaultFolder().string() : options.dataDir;
    for (auto& arg : options.passThrough)
        if (!config.ParseFlag(arg)) rest.push_back(arg);
    return config;
}

}  // namespace

bool GameBoot::Start(const app::AppOptions& options) {
    auto content = FindContent();
    engine::ContentFile::SetContentRoot(content.string());
    if (options.dataDir.empty()) engine::PlayerPrefs::Open();
    else engine::PlayerPrefs::Open(options.dataDir);

    std::vector<std::string> gameFlags;
    // This call also fills gameFlags, so it has to come before SceneRegistry::Register reads them.
    engine::Platform::Init(PlatformSettings(options, gameFlags));
    GameScripts::PlayerPrefManager::SetClock(
        [] { return GameScripts::DateTime::FromTicks(engine::TrustedClock::Get().NowTicks()); });
    engine::AudioSystem::Start(content / "audio");
    SoundSets::Load(content / "audio" / "sound_sets.json");
    if (!SceneRegistry::Register(options, gameFlags)) return false;

    // A negative scene option means none was chosen.
    int first = options.scene >= 0 ? options.scene : SceneRegistry::kFirstScene;
    if (!engine::SceneManager::IsRegistered(first)) {
        engine::Log::Error("No scene with build index {}", first);
        return false;
    }
    engine::SceneManager::LoadScene(first);
    return true;
}

void GameBoot::OnEvent(const SDL_Event& e) { engine::Input::ProcessEvent(e); }

void GameBoot::BeforeFrame() { engine::Input::BeginFrame(); }

int GameBoot::Shutdown() {
    // Saving must come first, while the preferences are still open.
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    engine::AudioSystem::Shutdown();
    return 0;
}

}  // namespace game
