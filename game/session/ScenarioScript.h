#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace game {

// A list of timed inputs for a headless run: the scenario tests and checking by hand both use it.
//   {"steps": [{"run": 120}, {"tap": true}, {"tap": [100, 600]}, {"key": "Space"}, {"button": 1},
//              {"restart": true}, {"until": "AwakeBoss", "maxFrames": 20000},
//              {"press": "PanelShop/btBack"}, {"until": "PanelShop"}, {"clock": 300},
//              {"broadcast": "BossExplose"}]}
// Inputs take effect in the frame after they are given; "run" lets frames pass; "until" runs until the game
// state is broadcast, or, for a name that is not a game state, until the panel of that name has settled on
// screen (or the frames run out). "press" taps the middle of the named interface control (see
// InterfaceControls); "clock" moves the trusted clock by that many seconds; "broadcast" announces a game state
// as the part that owns it would (a boss beaten before the bosses fight, say).
struct ScenarioStep {
    enum class Kind { Run, Tap, Key, Button, Restart, Until, UntilPanel, Press, Clock, Broadcast };
    Kind kind = Kind::Run;
    int frames = 0;
    engine::Vec2 position{-1, -1};  // tap position in screen pixels; negative: the middle of the screen
    engine::KeyCode key = engine::KeyCode::None;
    int button = 0;
    // For Until and Broadcast: a game state name; for UntilPanel a panel's, for Press a control's.
    std::string state;
    double seconds = 0;  // for Clock
};

struct ScenarioScript {
    std::vector<ScenarioStep> steps;
    // Parses a script; problems are logged with the file and the step, and the step is skipped.
    static ScenarioScript Parse(const std::string& name, const std::string& text, bool* ok = nullptr);
    static ScenarioScript Load(const std::string& path, bool* ok = nullptr);
};

std::optional<engine::KeyCode> KeyFromName(const std::string& name);

}  // namespace game
