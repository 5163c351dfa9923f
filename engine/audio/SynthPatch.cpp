/*
 * Turns JSON into patches and tones, clamping most out-of-range values instead of refusing them.
 * SynthPatch::FromJson walks the tone list and SynthTone::FromJson fills one tone, where the order
 * of reading matters because some defaults come from members read earlier. The `where` text passed
 * down tells warnings which patch and tone they concern.
 */
#include "engine/audio/SynthPatch.h"

#include <algorithm>

#include "engine/audio/AudioJson.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

// A time in seconds, kept to 0..kMaxSeconds so a typo cannot ask for hours of samples.
float ReadSeconds(const nlohmann::json& j, std::string_view key, float fallback, std::string_view where) {
    const float t = AudioJson::Float(j, key, fallback, where);
    // Only overlong times are logged here; negative ones become 0 without a message.
    if (t > SynthTone::kMaxSeconds)
        Log::Warning("Audio: {}: \"{}\" of {} s is too long; cut to {} s", where, key, t, SynthTone::kMaxSeconds);
    return Mathf::Clamp(t, 0.f, SynthTone::kMaxSeconds);
}

Envelope ReadEnvelope(const nlohmann::json& tone, std::string_view where) {
    Envelope e;
    const auto* j = AudioJson::Object(tone, "envelope", where);
    // Without an envelope object the defaults of Envelope stand.
    if (!j) return e;
    e.attack = ReadSeconds(*j, "attack", e.attack, where);
    e.decay = ReadSeconds(*j, "decay", e.decay, where);
    e.sustain = Mathf::Clamp01(AudioJson::Float(*j, "sustain", e.sustain, where));
    e.release = ReadSeconds(*j, "release", e.release, where);
    return e;
}

Waveform ReadWave(const nlohmann::json& tone, std::string_view where) {
    const std::string name = AudioJson::String(tone, "wave", "sine", where);
    if (auto wave = Oscillator::ParseWaveform(name)) return *wave;
    Log::Warning("Audio: {}: unknown wave \"{}\"; using sine", where, name);
    return Waveform::Sine;
}

void ReadLowPass(const nlohmann::json& tone, SynthTone& t, std::string_view where) {
    const auto* j = AudioJson::Object(tone, "lowPass", where);
    if (!j) return;
    t.lowPassFrom = std::max(0.f, AudioJson::Float(*j, "from", 0.f, where));
    // The default is the value just read, so "from" alone gives a steady cutoff. With "from" at 0
    // the synth skips the filter, whatever "to" says.
    t.lowPassTo = std::max(0.f, AudioJson::Float(*j, "to", t.lowPassFrom, where));
}

void ReadTremolo(const nlohmann::json& tone, SynthTone& t, std::string_view where) {
    const auto* j = AudioJson::Object(tone, "tremolo", where);
    if (!j) return;
    t.tremoloRate = std::max(0.f, AudioJson::Float(*j, "rate", 0.f, where));
    // A depth above 1 would turn the tremolo factor negative and flip the wave.
    t.tremoloDepth = Mathf::Clamp01(AudioJson::Float(*j, "depth", 0.f, where));
}

}  // namespace

SynthTone SynthTone::FromJson(const nlohmann::json& j, std::string_view where, uint32_t defaultSeed) {
    SynthTone t;
    t.wave = ReadWave(j, where);
    // Noise without a frequency gets 0, a new value for every sample, instead of 440 draws a
    // second. This is why the wave is read first.
    const float defaultHz = t.wave == Waveform::Noise ? 0.f : t.frequency;
    t.frequency = std::max(0.f, AudioJson::Frequency(j, "freq", defaultHz, where));
    // Defaults to the start frequency, which means no glide. An end of 0 also holds the pitch,
    // since the synth glides only between values above zero.
    t.frequencyEnd = std::max(0.f, AudioJson::Frequency(j, "freqEnd", t.frequency, where));
    // Not clamped here: the Oscillator constructor keeps it to 0.05..0.95.
    t.duty = AudioJson::Float(j, "duty", t.duty, where);
    t.start = ReadSeconds(j, "start", t.start, where);
    t.duration = ReadSeconds(j, "duration", t.duration, where);
    t.volume = std::max(0.f, AudioJson::Float(j, "volume", t.volume, where));
    t.envelope = ReadEnvelope(j, where);
    ReadLowPass(j, t, where);
    ReadTremolo(j, t, where);
    // The minimum of 1 keeps a negative seed from wrapping to a huge number in the cast.
    t.seed = static_cast<uint32_t>(std::max(1, AudioJson::Int(j, "seed", static_cast<int>(defaultSeed), where)));
    return t;
}

float SynthPatch::Seconds() const {
    float end = 0.f;
    // Tones may overlap, so the latest end counts, not the sum: ends at 0.3 s and 0.5 s give 0.5
    // s.
    for (const auto& t : tones) end = std::max(end, t.EndSeconds());
    return end;
}

SynthPatch SynthPatch::FromJson(const nlohmann::json& j, std::string name, float defaultPeak) {
    SynthPatch p;
    p.name = std::move(name);
    p.peak = Mathf::Clamp(AudioJson::Float(j, "peak", defaultPeak, p.name), 0.f, 1.f);
    const auto* tones = AudioJson::Array(j, "tones", p.name);
    if (!tones || tones->empty()) {
        Log::Warning("Audio: {} has no tones; it will be silent", p.name);
        return p;
    }
    // The index counts skipped entries too, so warnings and default seeds follow the position in
    // the data: if entry 0 is bad, entry 1 still gets seed 2.
    for (size_t i = 0; i < tones->size(); ++i) {
        const auto& tone = (*tones)[i];
        const std::string where = p.name + " tone " + std::to_string(i);
        if (!tone.is_object()) {
            Log::Warning("Audio: {} is not an object; skipped", where);
            continue;
        }
        // Each tone gets its own noise unless the data says otherwise.
        p.tones.push_back(SynthTone::FromJson(tone, where, static_cast<uint32_t>(i + 1)));
    }
    return p;
}

}  // namespace engine
