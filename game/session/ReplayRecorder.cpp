/*
 * Gathers a run in memory until Write saves it. Device events, commands and application changes go
 * through Note, which stamps them with the frame last given to SetFrame, so that call has to come
 * before the frame's inputs.
 */
#include "game/session/ReplayRecorder.h"

#include "engine/input/Input.h"

namespace game {

namespace {
constexpr float kSteadyFrame = 1.f / 60.f;
}

ReplayRecorder::ReplayRecorder(std::string path, ReplayFile header) : _path(std::move(path)), _file(std::move(header)) {
    PlayerCommands::SetListener([this](PlayerCommand command) {
        ReplayInput in;
        in.kind = ReplayInput::Kind::Command;
        in.command = command;
        Note(in);
    });
}

ReplayRecorder::~ReplayRecorder() { PlayerCommands::SetListener({}); }

void ReplayRecorder::Note(ReplayInput input) {
    input.frame = _frame;
    _file.inputs.push_back(input);
}

void ReplayRecorder::NoteDeviceEvents() {
    for (const engine::InputEvent& e : engine::Input::frameEvents()) {
        ReplayInput in;
        in.device = e;
        Note(in);
    }
}

void ReplayRecorder::NoteApp(ReplayInput::Kind kind, bool on) {
    ReplayInput in;
    in.kind = kind;
    in.on = on;
    Note(in);
}

void ReplayRecorder::NoteFrameTime(float seconds) {
    _steadyFrames = _steadyFrames && seconds == kSteadyFrame;
    _file.frameTimes.push_back(seconds);
}

void ReplayRecorder::NoteHash(uint64_t frame, const std::string& hash) { _file.hashes.emplace_back(frame, hash); }

bool ReplayRecorder::Write(uint64_t frames, const std::string& finalHash) {
    _file.frames = frames;
    _file.finalHash = finalHash;
    if (_steadyFrames) _file.frameTimes.clear();
    // A steady run keeps an empty list; otherwise it is fitted to the frame count: lengths 1/60
    // and 0.02 with 3 frames become 1/60, 0.02, 1/60, and surplus lengths are cut.
    _file.frameTimes.resize(_steadyFrames ? 0 : frames, kSteadyFrame);
    return _file.Write(_path);
}

}  // namespace game
