/*
 * Runs a recording or a playback, the bot and the run count around the game's frames. Prepare
 * turns a replay file into options and a temporary data folder before the session is built. Each
 * frame then goes through BeforeInput, AfterInput and FrameTime in that order, and Finish compares
 * or writes the last hash. They share `_frame`, the number of frames begun so far, which ties
 * inputs, frame times and hashes to the same moments in both a recording and its replay.
 */
#include "game/session/PlaySession.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TrustedClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/run/GameManager.h"
#include "game/run/TutorialStepName.h"
#include "game/session/ReplayRecorder.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// The step for a replay whose file holds no frame times.
constexpr float kReplayFrame = 1.f / 60.f;

const char* AdsModeName(engine::AdsMode mode) {
    switch (mode) {
        case engine::AdsMode::Available: return "available";
        case engine::AdsMode::Unavailable: return "unavailable";
        case engine::AdsMode::Slow: return "slow";
        case engine::AdsMode::CloseEarly: return "close-early";
    }
    return "available";
}

// The behaviour of the outside services, in the form of their settings file.
nlohmann::json ServiceSettings() {
    const engine::PlatformConfig& c = engine::Platform::config();
    return {{"ads", AdsModeName(c.adsMode())},
            {"signin", c.signInSucceeds.value_or(false) ? "ok" : "fail"},
            {"clock", engine::TrustedClock::Get().Now().ToIso()},
            {"advertSeconds", c.advertSeconds},
            {"advertLoadSeconds", c.advertLoadSeconds},
            {"advertSlowLoadSeconds", c.advertSlowLoadSeconds},
            {"advertPausesApp", c.advertPausesApp}};
}

// Takes the starting state from the live game: the hero and tutorial step are the current ones and
// the prefs are those stored now. It must therefore run before play changes them. A missing seed
// is recorded as 0.
ReplayFile RecordingHeader(const game::SessionOptions& options) {
    ReplayFile f;
    f.seed = options.seed.value_or(0);
    f.hero = static_cast<int>(GameScripts::GameManager::CurrentPlayingCharacter());
    f.tutorialStep = std::string(GameScripts::EnumName(GameScripts::GameManager::CurrentTutorialStep()));
    f.scene = options.scene;
    f.width = options.width;
    f.height = options.height;
    f.platform = ServiceSettings();
    f.prefs = engine::PlayerPrefs::Store().values();
    return f;
}

std::string MakeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "fivefold-replay-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place, which is why it gets the
    // string's own buffer. An empty result means failure.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The recorded progress and service settings, in a data folder of their own.
bool FillDataFolder(const ReplayFile& replay, const std::string& folder) {
    engine::PrefsStore store;
    if (!store.OpenFolder(folder)) return false;
    // The setter is chosen by the stored type, so an int comes back as an int and a float as a
    // float. The key is captured under a new name because C++17 lets no lambda capture a
    // structured binding.
    for (auto& [key, value] : replay.prefs)
        std::visit(
            [&store, &k = key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int32_t>) store.SetInt(k, v);
                else if constexpr (std::is_same_v<V, float>) store.SetFloat(k, v);
                else store.SetString(k, v);
            },
            value);
    bool flushed = store.Flush();
    store.Close();
    std::ofstream settings(fs::path(folder) / "settings.json");
    settings << replay.platform.dump(1) << '\n';
    return flushed && static_cast<bool>(settings);
}

}  // namespace

// Without a replay path the options come back unchanged and `replay` is left alone. A failure
// after the folder was made removes it again, since no session will exist to do so.
std::optional<game::SessionOptions> PlaySession::Prepare(const game::SessionOptions& given, std::optional<ReplayFile>& replay) {
    if (given.replayPath.empty()) return given;
    replay = ReplayFile::Load(given.replayPath);
    if (!replay) return std::nullopt;
    std::string folder = MakeTempFolder();
    if (folder.empty() || !FillDataFolder(*replay, folder)) {
        engine::Log::Error("Replay {}: no data folder could be made for it", given.replayPath);
        if (!folder.empty()) fs::remove_all(folder);
        return std::nullopt;
    }
    game::SessionOptions options = given;
    options.headless = true;
    options.seed = replay->seed;
    options.scene = replay->scene;
    options.width = replay->width;
    options.height = replay->height;
    options.dataDir = folder;
    // The recorded inputs must be the only ones, so a script is dropped, and a replay is not
    // recorded again.
    options.scriptPath.clear();
    options.recordPath.clear();
    // Replaces the given flags instead of adding to them, so --autoplay or --runs from the command
    // line has no effect in a replay. Hero 2 becomes "--hero", "2".
    options.passThrough = {"--hero", std::to_string(replay->hero), "--tutorial-step", replay->tutorialStep};
    engine::Random::InitState(replay->seed);
    return options;
}

PlaySession::PlaySession(const game::SessionOptions& options, const GameFlags& flags, std::optional<ReplayFile> replay)
    : _replayPath(options.replayPath), _replay(std::move(replay)) {
    // The session deletes this folder in Cleanup, so it is set for a replay alone; in other
    // sessions dataDir is not the session's to remove.
    if (_replay) _tempFolder = options.dataDir;
    if (!options.recordPath.empty())
        _recorder = std::make_unique<ReplayRecorder>(options.recordPath, RecordingHeader(options));
    // Hashes exist just when recording or replaying, and Finish takes a missing `_hash` to mean
    // there is nothing to write or compare.
    if (_recorder || _replay) _hash = std::make_unique<StateHash>();
    // The bot stays out of a replay because the presses it made are already among the recorded
    // inputs and would come twice.
    if (flags.autoplay && !_replay) _autoplay = std::make_unique<Autoplay>(flags.autoplayPassive);
    if ((flags.autoplay || flags.runs > 0) && !_replay)
        _tally = std::make_unique<RunTally>(options.seed.value_or(0), flags.runs, !options.scriptPath.empty());
}

PlaySession::~PlaySession() { Cleanup(); }

void PlaySession::OnEvent(const SDL_Event& e) {
    if (!_recorder) return;
    if (e.type == SDL_APP_WILLENTERBACKGROUND) _recorder->NoteApp(ReplayInput::Kind::Pause, true);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) _recorder->NoteApp(ReplayInput::Kind::Pause, false);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        _recorder->NoteApp(ReplayInput::Kind::Focus, true);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        _recorder->NoteApp(ReplayInput::Kind::Focus, false);
}

void PlaySession::CheckHash(uint64_t frame, uint64_t hash, const std::string* recorded, bool last) {
    std::string hex = StateHash::Hex(hash);
    if (_recorder) {
        // The last hash is not added to the list, because Finish hands it to the recorder's Write
        // separately.
        if (!last) _recorder->NoteHash(frame, hex);
        std::printf("record: frame %llu hash %s\n", static_cast<unsigned long long>(frame), hex.c_str());
    }
    if (_replay) {
        // A null `recorded` means the file has no hash for this frame, which does not count as a
        // difference.
        bool differs = recorded && *recorded != hex;
        if (differs && !_firstDifference) _firstDifference = frame;
        std::printf("replay: frame %llu hash %s%s\n", static_cast<unsigned long long>(frame), hex.c_str(),
                    differs ? (" (recorded " + *recorded + ")").c_str() : "");
    }
    std::fflush(stdout);
}

// `_frame` still counts the completed frames here. A replay of 120 frames runs with it at 0 to 119
// and stops at 120, whose hash Finish then compares.
bool PlaySession::BeforeInput() {
    if (_recorder) _recorder->SetFrame(_frame);
    if (_replay && _frame >= _replay->frames) return false;
    if (_hash && _frame > 0 && _frame % kHashInterval == 0) {
        // `_nextHash` only moves forward, past entries for earlier frames, so the list has to be
        // in ascending order. At frame 120 it skips the entry for 60.
        const std::string* recorded = nullptr;
        if (_replay) {
            while (_nextHash < _replay->hashes.size() && _replay->hashes[_nextHash].first < _frame) ++_nextHash;
            if (_nextHash < _replay->hashes.size() && _replay->hashes[_nextHash].first == _frame)
                recorded = &_replay->hashes[_nextHash].second;
        }
        // Computed before this frame's inputs are applied, so a recording and its replay measure
        // the same state.
        CheckHash(_frame, _hash->Compute(_frame), recorded, false);
    }
    if (_replay) ApplyReplayInputs();
    if (_autoplay) _autoplay->BeforeFrame();
    return !_tally || _tally->BeforeFrame();
}

void PlaySession::ApplyReplayInputs() {
    auto& inputs = _replay->inputs;
    // Inputs of one frame are given in file order, and an entry for a frame already passed is
    // given now instead of holding up the rest.
    for (; _nextInput < inputs.size() && inputs[_nextInput].frame <= _frame; ++_nextInput) {
        const ReplayInput& in = inputs[_nextInput];
        switch (in.kind) {
            case ReplayInput::Kind::Device: engine::Input::Inject(in.device); break;
            case ReplayInput::Kind::Command: PlayerCommands::Give(in.command); break;
            case ReplayInput::Kind::Pause: engine::World::Get().NotifyPause(in.on); break;
            case ReplayInput::Kind::Focus: engine::World::Get().NotifyFocus(in.on); break;
        }
    }
}

void PlaySession::AfterInput(bool going) {
    // Device events are noted before the count goes up, so they carry the frame number that
    // BeforeInput set. A frame that does not run is not counted.
    if (_recorder) _recorder->NoteDeviceEvents();
    if (going) ++_frame;
}

float PlaySession::FrameTime(float measured) {
    // AfterInput has already counted the frame, so the first one has `_frame` 1 and uses
    // frameTimes[0].
    if (_recorder) _recorder->NoteFrameTime(measured);
    if (_replay && !_replay->frameTimes.empty() && _frame >= 1 && _frame <= _replay->frameTimes.size())
        return _replay->frameTimes[_frame - 1];
    return _replay ? kReplayFrame : measured;
}

// Returns 0 for success, 1 for a recording that could not be written and 3 for a replay that
// differs.
int PlaySession::Finish(bool frameCapped) {
    if (_tally) _tally->Finish(frameCapped ? "frame-cap" : "stopped");
    if (!_hash) return 0;
    uint64_t hash = _hash->Compute(_frame);
    const std::string* recorded = _replay && !_replay->finalHash.empty() ? &_replay->finalHash : nullptr;
    CheckHash(_frame, hash, recorded, true);
    if (_recorder) return _recorder->Write(_frame, StateHash::Hex(hash)) ? 0 : 1;
    // The frame named is the first hash that differed, not where the runs parted: a difference
    // arising in frame 70 shows at 120.
    if (_firstDifference)
        std::printf("replay: differs from the recording %s from frame %llu on\n", _replayPath.c_str(),
                    static_cast<unsigned long long>(*_firstDifference));
    else
        std::printf("replay: the same as the recording %s\n", _replayPath.c_str());
    std::fflush(stdout);
    return _firstDifference ? 3 : 0;
}

void PlaySession::Cleanup() {
    if (_tempFolder.empty()) return;
    std::error_code ec;
    // The error_code form reports failure without throwing, which matters as the destructor comes
    // through here. Clearing the path makes a second call do nothing.
    fs::remove_all(_tempFolder, ec);
    _tempFolder.clear();
}

}  // namespace game
