// Scenario scripts of timed inputs (--script FILE): every step kept is one the runner can play.
#include "fuzz/FuzzSupport.h"
#include "game/session/ScenarioScript.h"

// Parses the input as a script and checks each step by its kind, looking only at the field that
// kind is tested for; steps of other kinds pass unchecked.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bool ok = false;
    // The ok flag is received but does not decide anything: the steps are checked whatever it
    // says, so those returned from a faulty script must be playable too.
    auto script = game::ScenarioScript::Parse("fuzz.json", std::string(fuzz::Bytes(data, size)), &ok);
    using Kind = game::ScenarioStep::Kind;
    for (const auto& step : script.steps) {
        if (step.kind == Kind::Run)
            fuzz::Require(step.frames >= 0, "a run step lets no negative frame count pass");
        if (step.kind == Kind::Button)
            fuzz::Require(step.button >= 0 && step.button <= 2, "a button is 0, 1 or 2");
        if (step.kind == Kind::Key)
            fuzz::Require(step.key != engine::KeyCode::None, "a key step names a key");
        if (step.kind == Kind::Until) fuzz::Require(!step.state.empty(), "an until step names a state");
    }
    return 0;
}
