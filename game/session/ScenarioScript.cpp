/*
 * Turns the JSON text of a scenario into the steps that ScenarioRunner plays. Load reads the file
 * under a size limit and hands the text to Parse, which passes the entries of "steps" to ParseStep
 * one by one. A rejected entry is left out while the others are still returned, so a caller should
 * look at `ok` and not at whether the script has steps.
 */
#include "game/session/ScenarioScript.h"

#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/input/KeyNames.h"
#include "game/core/GameState.h"

namespace game {

namespace {

bool IsGameStateName(const std::string& name) { return GameScripts::GameStateFromName(name).has_value(); }

// The first key found in the order below decides the kind, so an entry with both "run" and "tap"
// is a run. Returning false drops the step.
bool ParseStep(const engine::ContentFile::Node& n, ScenarioStep& step) {
    using Kind = ScenarioStep::Kind;
    if (n.Has("run")) {
        step.kind = Kind::Run;
        step.frames = n["run"].Int(0);
        return step.frames >= 0;
    }
    if (n.Has("tap")) {
        step.kind = Kind::Tap;
        // Anything but a list, such as true, leaves the position that ScenarioStep starts with.
        if (n["tap"].raw()->is_array()) step.position = n["tap"].Vector2({-1, -1});
        return true;
    }
    if (n.Has("pad")) {
        step.kind = Kind::Pad;
        auto button = engine::ButtonFromName(n["pad"].String());
        if (!button) n["pad"].Fail("unknown controller button");
        // The fallback only fills the field; the false returned below keeps the step out of the
        // script.
        step.pad = button.value_or(engine::GamepadButton::A);
        return button.has_value();
    }
    if (n.Has("key")) {
        step.kind = Kind::Key;
        auto key = engine::KeyFromName(n["key"].String());
        if (!key) n["key"].Fail("unknown key");
        step.key = key.value_or(engine::KeyCode::None);
        return key.has_value();
    }
    if (n.Has("button")) {
        step.kind = Kind::Button;
        // The fallback of -1 lies outside 0 to 2, so it is rejected by the same range check as a
        // wrong number.
        step.button = n["button"].Int(-1);
        if (step.button < 0 || step.button > 2) n["button"].Fail("expected 0, 1 or 2");
        return step.button >= 0 && step.button <= 2;
    }
    if (n.Has("restart")) {
        step.kind = Kind::Restart;
        return true;
    }
    if (n.Has("until")) {
        step.state = n["until"].String();
        // A name that is no game state is taken for a panel. A misspelt state is therefore
        // accepted here and shows up in play as a wait that runs out with a warning.
        step.kind = IsGameStateName(step.state) ? Kind::Until : Kind::UntilPanel;
        // The default is 36000 frames, ten minutes at 60 frames a second.
        step.frames = n.Int("maxFrames", 60 * 60 * 10);
        if (step.state.empty()) n["until"].Fail("expected a game state or a panel name");
        return !step.state.empty();
    }
    if (n.Has("press")) {
        step.kind = Kind::Press;
        step.state = n["press"].String();
        if (step.state.empty()) n["press"].Fail("expected the name of an interface control");
        return !step.state.empty();
    }
    if (n.Has("drag")) {
        step.kind = Kind::Drag;
        step.state = n["drag"].String();
        step.by = n["by"].Vector2({0, 0});
        step.frames = n.Int("frames", 10);
        if (step.state.empty()) n["drag"].Fail("expected the name of an interface element");
        // The runner divides by this number to place the moves of the drag, so 0 must not get
        // through.
        if (step.frames < 1) n["frames"].Fail("expected at least 1 frame");
        return !step.state.empty() && step.frames >= 1;
    }
    if (n.Has("wheel")) {
        step.kind = Kind::Wheel;
        step.notches = n["wheel"].Float(0);
        // The element's name goes into `state`, where the runner's PointOf looks for it, as it
        // does for a press or a drag.
        step.state = n.String("at", "");
        if (step.state.empty()) n.Fail("expected the name of an interface element in at");
        return !step.state.empty();
    }
    if (n.Has("clock")) {
        step.kind = Kind::Clock;
        step.seconds = n["clock"].Float(0);
        return true;
    }
    if (n.Has("broadcast")) {
        step.kind = Kind::Broadcast;
        step.state = n["broadcast"].String();
        // The runner looks the name up again when it plays the step and sends nothing for an
        // unknown one, so a wrong name is reported here.
        if (!IsGameStateName(step.state)) n["broadcast"].Fail("expected a game state");
        return IsGameStateName(step.state);
    }
    n.Fail("expected one of run, tap, key, button, restart, until, press, drag, wheel, clock, broadcast");
    return false;
}

}  // namespace

ScenarioScript ScenarioScript::Parse(const std::string& name, const std::string& text, bool* ok) {
    auto file = engine::ContentFile::FromText(name, text);
    ScenarioScript script;
    auto steps = file.Root()["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        ScenarioStep step;
        // Parsing goes on after a rejected entry, so one pass can report the faults of several
        // steps.
        if (ParseStep(steps[i], step)) script.steps.push_back(step);
    }
    if (ok) *ok = file.ok();
    return script;
}

ScenarioScript ScenarioScript::Load(const std::string& path, bool* ok) {
    auto file = engine::OutsideFile::Read(path, engine::OutsideFile::kScriptLimit, "Scenario script");
    if (!file.ok()) {
        engine::Log::Error("{}: cannot be read", path);
        // The flag is optional here and in Parse, so both test the pointer before writing to it.
        if (ok) *ok = false;
        return {};
    }
    return Parse(path, file.text, ok);
}

}  // namespace game
