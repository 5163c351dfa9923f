/*
 * Plays the script by injecting input and giving commands just ahead of a frame. BeforeFrame first
 * lifts what an earlier frame pressed, then moves a drag on, then ends and starts steps until one
 * needs a frame to pass. Game state messages are stored with their frame, and a step that waits
 * for a state searches those stored since it began. Dump adds these states and the missed presses
 * to the general snapshot.
 */
#include "game/session/ScenarioRunner.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/TrustedClock.h"
#include "game/core/MessageManager.h"
#include "game/session/InterfaceControls.h"
#include "game/session/PlayerCommands.h"
#include "game/session/ScenarioDump.h"
#include "game/ui/menu/UIPanel.h"

namespace game {

namespace {
// Taps and drags share this finger, so a touch must be lifted before the next one starts;
// BeforeFrame keeps them a frame apart.
constexpr int kTapFinger = 7;
using CustomMessage::MessageManager;
using CustomMessage::MessageName;
}  // namespace

ScenarioRunner::ScenarioRunner(ScenarioScript script) : _script(std::move(script)) {
    // The message callback is static and has no object, so it reaches the runner through this
    // pointer; the one built last receives the states.
    _current = this;
    _onGameStateChange = MessageManager::Subscribe(
        MessageName::GameStateChange,
        CustomMessage::Callback<GameScripts::GameState>(&ScenarioRunner::OnGameStateChange));
}

ScenarioRunner::~ScenarioRunner() {
    // The check keeps an older runner's end from cutting off a newer one.
    if (_current == this) _current = nullptr;
}

void ScenarioRunner::OnGameStateChange(GameScripts::GameState state) {
    // BeforeFrame has already counted the frame being played, so a state broadcast during the
    // first frame is stored with 1.
    if (_current) _current->_states.emplace_back(_current->_frames, state);
}

bool ScenarioRunner::SawState(const std::string& name, size_t since) const {
    for (size_t i = since; i < _states.size(); ++i)
        if (GameScripts::EnumName(_states[i].second) == name) return true;
    return false;
}

// Inputs of a step go in at the start of a frame; a tap or key is let go one frame later.
void ScenarioRunner::StartStep() {
    const ScenarioStep& s = _script.steps[_step];
    _stepStarted = true;
    // A wait looks from this mark on, so a state that came while an earlier step was playing does
    // not satisfy it.
    _statesAtStep = _states.size();
    _framesLeft = s.frames;
    using Kind = ScenarioStep::Kind;
    switch (s.kind) {
        case Kind::Tap:
            // A negative x stands for no position given; the tap then goes to the middle of a 1280
            // by 720 screen.
            Touch(s.position.x < 0 ? engine::Vec2{640, 360} : s.position);
            break;
        case Kind::Press:
            if (auto at = PointOf(s)) Touch(*at);
            break;
        case Kind::Drag:
            if (auto at = PointOf(s)) {
                engine::Input::InjectTouchBegin(kTapFinger, *at);
                _drag = Drag{*at, s.by, s.frames};
                // With 10 frames the step takes 11: the finger goes down in the first, and
                // AdvanceDrag moves it in the ten after that.
                _framesLeft = s.frames + 1;  // down, then a move a frame
            }
            break;
        case Kind::Wheel:
            if (auto at = PointOf(s)) {
                engine::Input::InjectMouseMove(*at);
                engine::Input::InjectMouseWheel({0, s.notches});
                _framesLeft = 1;
            }
            break;
        case Kind::Clock:
            engine::TrustedClock::Get().Advance(s.seconds);
            break;
        case Kind::Key:
            engine::Input::InjectKeyDown(s.key);
            _releaseKeys.push_back(s.key);
            _framesLeft = 1;
            break;
        case Kind::Pad:
            engine::Input::InjectButtonDown(s.pad);
            _releasePads.push_back(s.pad);
            _framesLeft = 1;
            break;
        case Kind::Button:
            // The button number is an offset from BaseAttack, so 1 and 2 depend on the order of
            // the PlayerCommand values.
            PlayerCommands::Give(static_cast<PlayerCommand>(static_cast<int>(PlayerCommand::BaseAttack) + s.button));
            _framesLeft = 1;
            break;
        case Kind::Restart:
            PlayerCommands::Give(PlayerCommand::Restart);
            _framesLeft = 1;
            break;
        case Kind::Broadcast:
            if (auto state = GameScripts::GameStateFromName(s.state))
                CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, *state);
            break;
        case Kind::Run:
        case Kind::Until:
        case Kind::UntilPanel: break;
    }
}

std::optional<engine::Vec2> ScenarioRunner::PointOf(const ScenarioStep& s) {
    auto at = s.kind == ScenarioStep::Kind::Press ? InterfaceControls::PressPoint(s.state)
                                                  : InterfaceControls::ElementPoint(s.state);
    if (!at) {
        engine::Log::Warning("Scenario: no control {} to press", s.state);
        _missedPresses.push_back(s.state);
    }
    return at;
}

void ScenarioRunner::AdvanceDrag() {
    if (!_drag) return;
    Drag& d = *_drag;
    ++d.done;
    // Worked out from the start point and not from the last move, so rounding does not add up:
    // from x 100 by 50 over 10 frames, the third move is at 115 and the tenth at 150.
    const engine::Vec2 at = d.from + d.by * (static_cast<float>(d.done) / static_cast<float>(d.frames));
    engine::Input::InjectTouchMove(kTapFinger, at);
    if (d.done < d.frames) return;
    _releaseTouches.emplace_back(kTapFinger, at);  // lifted in the frame after the last move
    _drag.reset();
}

void ScenarioRunner::Touch(engine::Vec2 at) {
    engine::Input::InjectTouchBegin(kTapFinger, at);
    _releaseTouches.emplace_back(kTapFinger, at);
    _framesLeft = 1;
}

bool ScenarioRunner::Touches(const ScenarioStep& s) {
    return s.kind == ScenarioStep::Kind::Tap || s.kind == ScenarioStep::Kind::Press || s.kind == ScenarioStep::Kind::Drag;
}

// Whether the step's wait is over: its frames have run out, or what it waits for has come.
bool ScenarioRunner::Reached(const ScenarioStep& s) const {
    if (s.kind == ScenarioStep::Kind::Until) return SawState(s.state, _statesAtStep);
    if (s.kind == ScenarioStep::Kind::UntilPanel) return GameScripts::UIPanel::FindSettled(s.state) != nullptr;
    return false;
}

bool ScenarioRunner::BeforeFrame() {
    // Read before the list is cleared, as the loop below needs to know that a finger went up in
    // this frame.
    const bool lifted = !_releaseTouches.empty();
    for (auto& [id, at] : _releaseTouches) engine::Input::InjectTouchEnd(id, at);
    for (auto k : _releaseKeys) engine::Input::InjectKeyUp(k);
    for (auto b : _releasePads) engine::Input::InjectButtonUp(b);
    _releaseTouches.clear();
    _releaseKeys.clear();
    _releasePads.clear();
    // Comes after the releases are cleared, so the lift that a drag's last move queues waits for
    // the next frame.
    AdvanceDrag();
    // Steps that need no frame, such as a clock change or a run of 0, pass here together before
    // the same frame.
    while (_step < _script.steps.size()) {
        // The finger that lifted this frame goes down again on the next, or the two would meet in one frame.
        if (!_stepStarted && lifted && Touches(_script.steps[_step])) break;
        if (!_stepStarted) StartStep();
        const ScenarioStep& s = _script.steps[_step];
        bool waits = s.kind == ScenarioStep::Kind::Until || s.kind == ScenarioStep::Kind::UntilPanel;
        bool reached = waits && Reached(s);
        // Arrival is tested before the time limit, so with a limit of 3 frames a state that comes
        // in the third still counts; if none came, the fourth call warns and the script goes on.
        if (!reached && _framesLeft > 0) break;
        if (waits && !reached) engine::Log::Warning("Scenario: {} did not come within {} frames", s.state, s.frames);
        ++_step;
        _stepStarted = false;
    }
    if (finished()) return false;
    // This can drop below 0 while a touch waits for the finger; StartStep sets it afresh.
    --_framesLeft;
    ++_frames;
    return true;
}

nlohmann::json ScenarioRunner::Dump() const {
    nlohmann::json j = ScenarioDump::Build();
    j["frames"] = _frames;
    auto& states = j["states"] = nlohmann::json::array();
    for (auto& [frame, state] : _states) states.push_back({{"frame", frame}, {"state", GameScripts::EnumName(state)}});
    j["missedPresses"] = _missedPresses;
    return j;
}

bool ScenarioRunner::WriteDump(const std::string& path) const {
    std::ofstream out(path);
    if (!out) {
        engine::Log::Error("Scenario: cannot write the dump to {}", path);
        return false;
    }
    out << Dump().dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace game
