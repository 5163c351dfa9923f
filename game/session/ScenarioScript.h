#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace game {

// A list of timed inputs for a headless run: the scenario tests and checking by hand both use it.
//   {"steps": [{"run": 120}, {"tap": true}, {"tap": [100, 600]}, {"key": "Space"}, {"pad": "X"}, {"button": 1},
//              {"restart": true}, {"until": "AwakeBoss", "maxFrames": 20000},
//              {"press": "PanelShop/btBack"}, {"until": "PanelShop"}, {"clock": 300},
//              {"broadcast": "BossExplose"}, {"drag": "FreeCoinBox", "by": [0, -300], "frames": 10},
//              {"wheel": -2, "at": "FreeCoinBox"}]}
// Inputs take effect in the frame after they are given ("key" and "pad" press a key or a controller button for
// one frame); "run" lets frames pass; "until" runs until the game
// state is broadcast, or, for a name that is not a game state, until the panel of that name has settled on
// screen (or the frames run out). "press" taps the middle of the named interface control (see
// InterfaceControls); "clock" moves the trusted clock by that many seconds; "broadcast" announces a game state
// as the part that owns it would (a boss beaten before the bosses fight, say). "drag" puts a finger on the middle
// of the named interface element (a control or not), moves it by "by" screen pixels over "frames" frames, one
// step a frame, and lifts it; "wheel" moves the mouse to the middle of the element named by "at" and turns the
// wheel by that many notches (up, away from the user, is positive).
struct ScenarioStep {
    enum class Kind { Run, Tap, Key, Pad, Button, Restart, Until, UntilPanel, Press, Clock, Broadcast, Drag, Wheel };
    Kind kind = Kind::Run;
    int frames = 0;
    engine::Vec2 position{-1, -1};  // tap position in screen pixels; negative: the middle of the screen
    engine::Vec2 by{};              // for Drag: how far the finger moves, in screen pixels
    float notches = 0;              // for Wheel
    engine::KeyCode key = engine::KeyCode::None;
    engine::GamepadButton pad = engine::GamepadButton::A;
    int button = 0;
    // For Until and Broadcast: a game state name; for UntilPanel a panel's, for Press a control's, for Drag and
    // Wheel an element's.
    std::string state;
    double seconds = 0;  // for Clock
};

struct ScenarioScript {
    std::vector<ScenarioStep> steps;
    // Parses a script; problems are logged with the file and the step, and the step is skipped.
    static ScenarioScript Parse(const std::string& name, const std::string& text, bool* ok = nullptr);
    static ScenarioScript Load(const std::string& path, bool* ok = nullptr);
};

}  // namespace game
