/*
 * Renders patches by adding their tones, sample by sample, into a float buffer. AddPatch places
 * each tone in time, and AddTone runs a ToneGenerator over its hold and release. The generator
 * passes the oscillator through the filter, then scales it by envelope and tremolo; its state
 * moves on with each call, so samples must be taken in order from 0. Sums are not limited on the
 * way, so the level is set by normalising the finished mix.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/LowPassFilter.h"
#include "engine/audio/Oscillator.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

// Filter cutoff is recomputed this often (in samples): an exp per sample buys nothing audible.
constexpr size_t kFilterStride = 16;

// Multiplier per sample that takes `from` to `to` in `samples` steps (exponential glide).
double GlideStep(float from, float to, size_t samples) {
    // A ratio needs both ends above zero; otherwise the factor 1 holds the start value. From 440
    // to 880 in 100 steps the factor is about 1.00696.
    if (from <= 0.f || to <= 0.f || samples == 0) return 1.0;
    return std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(samples));
}

// The running state of one tone: oscillator, pitch glide, filter sweep, envelope and tremolo.
class ToneGenerator {
public:
    // Members are initialised in the order they are declared, and the sample counts and glide
    // steps need _gate and _gateSamples set before them. The tone is kept by reference and must
    // outlive the generator.
    ToneGenerator(const SynthTone& tone, const ToneVoicing& voicing, const Synth& synth)
        : _tone(tone),
          _rate(static_cast<float>(synth.sampleRate())),
          _gate(voicing.gate >= 0.f ? voicing.gate : tone.duration),
          _gateSamples(synth.SamplesFor(_gate)),
          _totalSamples(synth.SamplesFor(_gate + tone.envelope.release)),
          _gain(tone.volume * voicing.gain),
          _osc(tone.wave, tone.seed ^ (voicing.seedSalt * 0x9E3779B9u), tone.duty),
          _hz(tone.frequency * voicing.transpose),
          _cutoff(tone.lowPassFrom),
          _pitchStep(GlideStep(tone.frequency, tone.frequencyEnd, _gateSamples)),
          _cutoffStep(GlideStep(tone.lowPassFrom, tone.lowPassTo, _gateSamples)) {}

    size_t TotalSamples() const { return _totalSamples; }

    float Next(size_t i) {
        const float t = static_cast<float>(i) / _rate;
        float s = _osc.Next(static_cast<float>(_hz), _rate);
        if (_tone.lowPassFrom > 0.f) {
            if (i % kFilterStride == 0) _filter.SetCutoff(static_cast<float>(_cutoff), _rate);
            s = _filter.Process(s);
        }
        // The glides end with the hold, so the release rings on at the final pitch and cutoff.
        if (i < _gateSamples) {
            _hz *= _pitchStep;
            _cutoff *= _cutoffStep;
        }
        return s * Amplitude(t);
    }

private:
    float Amplitude(float t) const {
        float amp = _tone.envelope.Level(t, _gate) * _gain;
        // Tremolo only lowers the level: a depth of 0.4 swings between 1 and 0.6, starting at 1.
        if (_tone.tremoloDepth > 0.f)
            amp *= 1.f - _tone.tremoloDepth * (0.5f - 0.5f * std::cos(2.f * Mathf::PI * _tone.tremoloRate * t));
        return amp;
    }

    const SynthTone& _tone;
    float _rate;
    float _gate;
    size_t _gateSamples;
    size_t _totalSamples;
    float _gain;
    Oscillator _osc;
    LowPassFilter _filter;
    double _hz;
    double _cutoff;
    double _pitchStep;
    double _cutoffStep;
};

}  // namespace

size_t Synth::SamplesFor(double seconds) const {
    return seconds <= 0 ? 0 : static_cast<size_t>(std::llround(seconds * _sampleRate));
}

std::vector<float> Synth::Render(const SynthPatch& patch) const {
    std::vector<float> out(SamplesFor(patch.Seconds()), 0.f);
    AddPatch(patch, ToneVoicing{}, 0, out, false);
    Normalise(out, patch.peak);
    return out;
}

// The patch's own peak is not applied here, only in Render, so patches mixed into a song keep
// their raw levels.
void Synth::AddPatch(const SynthPatch& patch, const ToneVoicing& voicing, size_t offset, std::vector<float>& out,
                     bool wrap) const {
    for (const auto& tone : patch.tones) AddTone(tone, voicing, offset + SamplesFor(tone.start), out, wrap);
}

void Synth::AddTone(const SynthTone& tone, const ToneVoicing& voicing, size_t offset, std::vector<float>& out,
                    bool wrap) const {
    ToneGenerator gen(tone, voicing, *this);
    const size_t total = gen.TotalSamples();
    // Past this point the buffer cannot be empty, which the modulo below relies on.
    if (total == 0 || (wrap && out.empty())) return;
    // Start and length are rounded separately, so a tone can end a sample past the size Render set
    // aside.
    if (!wrap && out.size() < offset + total) out.resize(offset + total, 0.f);
    const size_t n = out.size();
    size_t at = offset % n;
    for (size_t i = 0; i < total; ++i) {
        out[at] += gen.Next(i);
        // In a loop of 1000 samples, a tone of 20 at offset 990 fills 990..999 and then 0..9. A
        // tone longer than the loop goes round again and adds to itself.
        if (++at == n) at = 0;
    }
}

float Synth::Peak(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Synth::Normalise(std::vector<float>& samples, float peak) {
    const float current = Peak(samples);
    // Also keeps an empty or silent buffer from dividing by zero.
    if (current <= 0.f) return;
    const float k = peak / current;
    for (float& s : samples) s *= k;
}

}  // namespace engine
