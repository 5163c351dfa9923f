#pragma once
#include <SDL_events.h>

#include <memory>
#include <optional>

#include "game/session/SessionOptions.h"
#include "game/session/Autoplay.h"
#include "game/session/GameFlags.h"
#include "game/session/ReplayFile.h"
#include "game/session/RunTally.h"
#include "game/session/StateHash.h"

namespace game {

class ReplayRecorder;

// What a played process adds around its frames: the bot, the count of finished runs, and the recording or the
// playback of a run with its state hashes (printed every 60 frames and at the end).
class PlaySession {
public:
    static constexpr uint64_t kHashInterval = 60;

    // For a replay: loads the file, makes a fresh data folder holding the recorded progress and service
    // settings, seeds the random source, and returns the options the recorded run had. Otherwise returns the
    // given options. Nothing when the replay cannot be used (logged).
    static std::optional<game::SessionOptions> Prepare(const game::SessionOptions& given, std::optional<ReplayFile>& replay);

    // Made once the progress store is open and the game is registered, before the first scene loads.
    PlaySession(const game::SessionOptions& options, const GameFlags& flags, std::optional<ReplayFile> replay);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    bool replaying() const { return _replay.has_value(); }
    // An event of the application (pause, focus) as the window reports it.
    void OnEvent(const SDL_Event& e);
    // Before the frame's input is read: hashes, the replay's inputs, the bot; false to stop before this frame.
    bool BeforeInput();
    // After the frame's input is read; `going` tells whether the frame runs.
    void AfterInput(bool going);
    // The frame's length: the recorded one in a replay.
    float FrameTime(float measured);
    // The process ends; returns its exit code (a replay that differs from its recording, or a recording that
    // cannot be written, fails).
    int Finish(bool frameCapped);
    // After the progress store is closed: a replay's data folder is removed.
    void Cleanup();

private:
    void ApplyReplayInputs();
    // Prints (and in a recording keeps) the hash after `frame` frames; `last` for the one at the end.
    void CheckHash(uint64_t frame, uint64_t hash, const std::string* recorded, bool last);

    std::string _replayPath, _tempFolder;
    std::optional<ReplayFile> _replay;
    std::unique_ptr<ReplayRecorder> _recorder;
    std::unique_ptr<Autoplay> _autoplay;
    std::unique_ptr<RunTally> _tally;
    std::unique_ptr<StateHash> _hash;
    uint64_t _frame = 0;
    size_t _nextInput = 0, _nextHash = 0;
    std::optional<uint64_t> _firstDifference;
};

}  // namespace game
