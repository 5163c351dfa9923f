#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/Subscription.h"
#include "game/session/ScenarioScript.h"

namespace game {

// Plays a scenario script into a headless run, one frame at a time, and describes the run as JSON.
class ScenarioRunner {
public:
    explicit ScenarioRunner(ScenarioScript script);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Gives this frame's inputs; false once the script is over (the frame is then not to be run).
    bool BeforeFrame();
    bool finished() const { return _step >= _script.steps.size(); }
    uint64_t frames() const { return _frames; }
    // The game states broadcast so far, with the frame each came in.
    const std::vector<std::pair<uint64_t, GameScripts::GameState>>& states() const { return _states; }

    // The run as the scenario tests read it: counters, speeds, level flow, hero, effects and stored keys.
    nlohmann::json Dump() const;
    bool WriteDump(const std::string& path) const;

private:
    CustomMessage::Subscription _onGameStateChange;
    static void OnGameStateChange(GameScripts::GameState state);
    void StartStep();
    void Touch(engine::Vec2 at);
    // The point of the step's control or element, or nothing (noted as a missed press).
    std::optional<engine::Vec2> PointOf(const ScenarioStep& s);
    void AdvanceDrag();
    bool Reached(const ScenarioStep& s) const;
    static bool Touches(const ScenarioStep& s);
    bool SawState(const std::string& name, size_t since) const;

    ScenarioScript _script;
    size_t _step = 0;
    int _framesLeft = 0;
    bool _stepStarted = false;
    size_t _statesAtStep = 0;
    uint64_t _frames = 0;
    std::vector<std::pair<uint64_t, GameScripts::GameState>> _states;
    std::vector<std::pair<int, engine::Vec2>> _releaseTouches;
    std::vector<std::string> _missedPresses;  // controls a press step found nowhere
    std::vector<engine::KeyCode> _releaseKeys;
    std::vector<engine::GamepadButton> _releasePads;
    struct Drag {
        engine::Vec2 from, by;
        int frames = 0, done = 0;
    };
    std::optional<Drag> _drag;  // a finger on its way
    static inline ScenarioRunner* _current = nullptr;
};

}  // namespace game
