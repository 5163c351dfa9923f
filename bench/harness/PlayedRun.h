#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/GameState.h"

namespace engine {
class Camera;
class OffscreenTarget;
}  // namespace engine
namespace GameScripts {
class PlayerController;
}

namespace bench {

// The real game in the benchmark's process, booted as a headless run of the executable boots it: the boot
// scene, the loading scene, the run entry with the in-game display, then the first stage, with every real
// template, a fresh data folder and a fixed seed. Frames run as the executable's main loop runs them, 1/60 s
// each. Run from the repo root: content/ is read from there.
class PlayedRun {
public:
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr int kWidth = 1280, kHeight = 720;

    struct Setup {
        bool draw = false;               // into an offscreen 1280x720 target (the software renderer)
        std::vector<std::string> flags;  // game flags, as on the command line: "--hero", "3", ...
        uint64_t seed = 20240310;
    };

    explicit PlayedRun(const Setup& setup);
    ~PlayedRun();
    PlayedRun(const PlayedRun&) = delete;
    PlayedRun& operator=(const PlayedRun&) = delete;

    // Empty while the run is fine; otherwise what went wrong, for SkipWithError.
    const std::string& error() const { return _error; }

    // One frame; false when the game asks to stop (a finished bot run, a quit).
    bool Frame();
    // Frames until `state` is broadcast (true), at most `maxFrames`.
    bool RunUntil(GameScripts::GameState state, int maxFrames);
    // Plays on to the first stage's GameStart, stops its level flow from placing anything (the benchmark's
    // own placements are all there is) and waits for the hero to land and run.
    bool ReachQuietStage();
    bool seen(GameScripts::GameState state) const;
    // Writes the frame last drawn as a PNG; false when nothing is drawn or it cannot be written.
    bool SavePicture(const std::string& path) const;
    int64_t frames() const { return _frames; }

    static GameScripts::PlayerController* hero();
    static engine::Camera* camera();

private:
    void Record(GameScripts::GameState state);

    std::unique_ptr<engine::OffscreenTarget> _target;
    std::filesystem::path _dataDir;
    std::vector<GameScripts::GameState> _states;
    std::string _error;
    int64_t _frames = 0;
    bool _booted = false;
};

}  // namespace bench
