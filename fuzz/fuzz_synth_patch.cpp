// Sound effect files (audio/effects/*.json): parsed into a patch, which is then synthesised at the lowest
// rate the mixer allows, as the library does at start-up.
#include <cmath>

#include "engine/audio/Synth.h"
#include "engine/audio/SynthPatch.h"
#include "fuzz/FuzzSupport.h"

namespace {
constexpr int kRate = 8000;
// Long patches are legal but slow to render; the fuzzer spends its time on many short ones instead.
constexpr float kRenderBudgetSeconds = 20;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto doc = nlohmann::json::parse(fuzz::Bytes(data, size), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return 0;
    engine::SynthPatch patch = engine::SynthPatch::FromJson(doc, "fuzz", 0.8f);
    float toneSeconds = 0;
    for (const auto& tone : patch.tones) toneSeconds += tone.EndSeconds() - tone.start;
    if (toneSeconds > kRenderBudgetSeconds || patch.Seconds() > kRenderBudgetSeconds) return 0;
    auto samples = engine::Synth(kRate).Render(patch);
    for (float s : samples) fuzz::Require(std::isfinite(s), "synthesised samples are numbers");
    return 0;
}
