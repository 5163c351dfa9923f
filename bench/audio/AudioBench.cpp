// Start-up cost of sound: synthesising every authored clip, and handing them to the mixer.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioJson.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace {

const std::filesystem::path kDir = FIVEFOLD_CONTENT_AUDIO;

engine::AudioSettings Settings() {
    return engine::AudioSettings::FromJson(engine::AudioJson::ReadFile((kDir / "mixer.json").string()));
}

double TotalSeconds() {
    double seconds = 0;
    for (const auto& name : engine::AudioLibrary::Names()) seconds += engine::AudioLibrary::Find(name)->length();
    return seconds;
}

// Everything, as at start-up: read, parse and render every clip (rendered side by side).
void BM_SynthesiseAllClips(benchmark::State& state) {
    const auto settings = Settings();
    size_t clips = 0;
    for (auto _ : state) {
        engine::AudioLibrary::Clear();
        clips = engine::AudioLibrary::Load(kDir, settings);
    }
    state.counters["clips"] = static_cast<double>(clips);
    state.counters["audio_s"] = TotalSeconds();
    engine::AudioLibrary::Clear();
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond)->UseRealTime();

// One clip at a time on one thread, to see which ones cost the most.
void BM_RenderOne(benchmark::State& state, std::filesystem::path file, bool loop) {
    const auto settings = Settings();
    const auto doc = engine::AudioJson::ReadFile(file.string());
    const engine::Synth synth(settings.sampleRate);
    size_t samples = 0;
    if (loop) {
        const auto song = engine::SongPattern::FromJson(doc, file.stem().string(), settings.clipPeak);
        for (auto _ : state) samples = engine::Sequencer(synth).Render(song).size();
    } else {
        const auto patch = engine::SynthPatch::FromJson(doc, file.stem().string(), settings.clipPeak);
        for (auto _ : state) samples = synth.Render(patch).size();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * samples));
    state.counters["audio_s"] = static_cast<double>(samples) / settings.sampleRate;
}

// Encoding and converting every clip for the mixer, on the dummy device.
void BM_PrepareAllForTheMixer(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto settings = Settings();
    engine::AudioLibrary::Load(kDir, settings);
    if (!engine::AudioDevice::Open(settings)) {
        state.SkipWithError("no audio device");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        engine::AudioDevice::Close();  // a fresh device makes every clip's mixer copy stale
        engine::AudioDevice::Open(settings);
        state.ResumeTiming();
        engine::AudioLibrary::PrepareAll();
    }
    state.counters["audio_s"] = TotalSeconds();
    engine::AudioLibrary::Clear();
    engine::AudioDevice::Close();
}
BENCHMARK(BM_PrepareAllForTheMixer)->Unit(benchmark::kMillisecond);

void RegisterPerClip() {
    for (const auto& [kind, loop] : {std::pair{"effects", false}, std::pair{"loops", true}})
        for (const auto& file : engine::AudioLibrary::Files(kDir, kind))
            benchmark::RegisterBenchmark(("BM_Render/" + file.stem().string()).c_str(), BM_RenderOne, file, loop)
                ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(engine::Log::Level::Warning);  // one device line per reopen is noise here
    RegisterPerClip();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
