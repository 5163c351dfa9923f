#pragma once
#include <cstdint>
#include <string>

#include "game/session/ReplayFile.h"

namespace game {

// Writes down a run as it is played: every raw input change the frames apply, every command given through
// PlayerCommands, the application's pause and focus changes, the frames' lengths and the state hashes; the
// file is written at the end.
class ReplayRecorder {
public:
    // `header` holds what the run starts from (seed, hero, settings, progress).
    ReplayRecorder(std::string path, ReplayFile header);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // The frame that inputs given from now on belong to.
    void SetFrame(uint64_t frame) { _frame = frame; }
    // The changes the frame's input step just applied.
    void NoteDeviceEvents();
    void NoteApp(ReplayInput::Kind kind, bool on);
    void NoteFrameTime(float seconds);
    void NoteHash(uint64_t frame, const std::string& hash);
    bool Write(uint64_t frames, const std::string& finalHash);

private:
    void Note(ReplayInput input);

    std::string _path;
    ReplayFile _file;
    uint64_t _frame = 0;
    bool _steadyFrames = true;  // every frame so far 1/60 s
};

}  // namespace game
