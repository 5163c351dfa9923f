// Tune files (audio/loops/*.json): parsed into a song, which is then sequenced at the lowest rate the
// mixer allows, as the library does at start-up.
#include <cmath>

#include "engine/audio/Sequencer.h"
#include "engine/audio/SongPattern.h"
#include "engine/audio/Synth.h"
#include "fuzz/FuzzSupport.h"

namespace {
constexpr int kRate = 8000;
// Long tunes are legal (up to two minutes) but slow to render; the fuzzer keeps to short ones.
constexpr double kRenderBudgetSeconds = 8;
constexpr size_t kRenderBudgetNotes = 512;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto doc = nlohmann::json::parse(fuzz::Bytes(data, size), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return 0;
    engine::SongPattern song = engine::SongPattern::FromJson(doc, "fuzz", 0.8f);
    fuzz::Require(song.LoopSeconds() <= engine::SongPattern::kMaxLoopSeconds + 1e-6,
                  "a loop is at most two minutes");
    size_t notes = 0;
    for (const auto& track : song.tracks)
        for (const auto& pattern : track.order) notes += pattern.size();
    if (song.LoopSeconds() > kRenderBudgetSeconds || notes > kRenderBudgetNotes) return 0;
    const engine::Synth synth(kRate);
    auto samples = engine::Sequencer(synth).Render(song);
    fuzz::Require(samples.size() == engine::Sequencer(synth).LoopSamples(song),
                  "a loop renders to its length");
    for (float s : samples) fuzz::Require(std::isfinite(s), "sequenced samples are numbers");
    return 0;
}
