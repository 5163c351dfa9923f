// Recorded runs (--replay FILE): what is read is a run the player can play back, and writing it again gives
// a file that reads back the same.
#include <algorithm>

#include "engine/platform/PlatformConfig.h"
#include "fuzz/FuzzSupport.h"
#include "game/session/ReplayFile.h"

// Parses the input as a recorded run and stops there if it is refused. An accepted run is checked
// for its view, frame times, service keys and input order, then goes through a round trip of
// writing, parsing and writing again.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto replay = game::ReplayFile::Parse("fuzz.json", std::string(fuzz::Bytes(data, size)));
    if (!replay) return 0;
    fuzz::Require(replay->width >= 64 && replay->height >= 64, "a replay's view is at least 64 pixels each way");
    fuzz::Require(replay->frameTimes.empty() || replay->frameTimes.size() == replay->frames,
                  "frame times are none or one per frame");
    const auto& recorded = engine::PlatformConfig::RecordedServiceKeys();
    for (auto& [key, value] : replay->platform.items())
        fuzz::Require(std::find(recorded.begin(), recorded.end(), key) != recorded.end(),
                      "a replay carries only the services' behaviour, never a path");
    // Equal frames pass, so several inputs may share one. In a run of 10 frames, inputs at 0, 4, 4
    // and 10 pass, while 0, 5, 4 fails at the last.
    uint64_t last = 0;
    for (const auto& input : replay->inputs) {
        fuzz::Require(input.frame >= last && input.frame <= replay->frames, "inputs come in order within the run");
        last = input.frame;
    }
    // The two written forms are compared, not the input's text, which may differ in spacing or key
    // order and still be the same run.
    const nlohmann::json written = replay->ToJson();
    auto again = game::ReplayFile::Parse("again.json", written.dump());
    fuzz::Require(again.has_value(), "a replay that was read can be written and read back");
    fuzz::Require(again->ToJson() == written, "a replay reads back as it was written");
    return 0;
}
