/*
 * Tests the sound generator from its parts upwards: note names, the envelope, the oscillator, then
 * whole tones and patches, and last the reading of patches from JSON. Tone and Patch build plain
 * inputs in which a single property is then changed. Results are judged by measuring samples,
 * through peak, RMS level and pitch from zero crossings, and not against stored recordings. Render
 * gives a patch scaled to its peak, while AddTone writes one tone into the caller's buffer and is
 * used where the unscaled level matters.
 */
#include <cmath>

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/Pitch.h"
#include "engine/audio/Synth.h"

#include "AudioTestSupport.h"
#include "engine/core/Log.h"

using audiotest::kRate;
using engine::Synth;
using engine::SynthPatch;
using engine::SynthTone;
using engine::Waveform;

namespace {

// Gives the plainest tone possible: equal start and end frequencies mean no glide, and the
// envelope of no attack, no decay, full sustain and no release keeps the level constant, so it
// lasts exactly the given seconds.
SynthTone Tone(Waveform wave, float hz, float seconds) {
    SynthTone t;
    t.wave = wave;
    t.frequency = t.frequencyEnd = hz;
    t.duration = seconds;
    t.envelope = {0.f, 0.f, 1.f, 0.f};
    return t;
}

SynthPatch Patch(std::vector<SynthTone> tones) {
    SynthPatch p;
    p.name = "test";
    p.tones = std::move(tones);
    return p;
}

}  // namespace

TEST(Pitch, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* name;
        float hz;
    };
    // Each semitone is a factor of 2^(1/12) counted from A4 = 440 Hz. C4 is 9 semitones below, 440
    // * 2^(-9/12) = 261.626, and C-1 is 69 below, so the minus sign belongs to the octave. C#4 and
    // Db4 are the same key.
    const Case cases[] = {{"A4", 440.f},    {"A3", 220.f},     {"C4", 261.626f}, {"E6", 1318.51f},
                          {"B6", 1975.53f}, {"C#4", 277.183f}, {"Db4", 277.183f}, {"C-1", 8.1758f}};
    for (const auto& c : cases) {
        float hz = 0;
        ASSERT_TRUE(engine::Pitch::Parse(c.name, hz)) << c.name;
        // The tolerance is relative, 0.01 % of the pitch, so it is equally strict at 8 Hz and at
        // 2000 Hz; a semitone is about 6 %.
        EXPECT_NEAR(hz, c.hz, c.hz * 1e-4f) << c.name;
    }
    // Refused are a missing octave, an unknown letter, a two-digit octave, trailing text, a
    // missing letter and the empty string.
    for (const char* bad : {"", "A", "H4", "A10", "A4x", "#4", "a", "Cb"}) {
        float hz = -1;
        EXPECT_FALSE(engine::Pitch::Parse(bad, hz)) << bad;
    }
}

TEST(Envelope, AttackDecaySustainReleaseShape) {
    // The values are attack, decay, sustain level and release. Level takes the time since the
    // start and the gate, the time at which the note is let go.
    const engine::Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, gate, level;
    };
    // At 0.15 s the decay is halfway from 1 to 0.5, so 0.75. With the gate at 1 s, 1.1 s is
    // halfway through the 0.2 s release from 0.5, so 0.25.
    const Case cases[] = {
        {0.f, 1.f, 0.f},    {0.05f, 1.f, 0.5f}, {0.1f, 1.f, 1.f},  {0.15f, 1.f, 0.75f}, {0.5f, 1.f, 0.5f},
        {1.1f, 1.f, 0.25f}, {1.2f, 1.f, 0.f},   {2.f, 1.f, 0.f},
        // Released during the attack: the release falls from where the attack had got to.
        {0.05f, 0.05f, 0.5f}, {0.15f, 0.05f, 0.25f}};
    for (const auto& c : cases) EXPECT_NEAR(e.Level(c.t, c.gate), c.level, 1e-5f) << "t=" << c.t << " gate=" << c.gate;
}

TEST(Oscillator, WaveformsStayInRangeAndKeepTheirPitch) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
        engine::Oscillator osc(w, 1);
        std::vector<float> s(kRate);
        // One second of samples, so the number of cycles found is the frequency in hertz.
        for (float& v : s) v = osc.Next(500.f, kRate);
        EXPECT_LE(Synth::Peak(s), 1.f);
        // The lower bound keeps a wave that is too quiet from passing the range check.
        EXPECT_GT(Synth::Peak(s), 0.99f);
        EXPECT_NEAR(audiotest::ZeroCrossingHz(s, 0, s.size()), 500.f, 5.f) << static_cast<int>(w);
    }
}

TEST(Oscillator, SquareDutySetsTheShareOfHighSamples) {
    engine::Oscillator osc(Waveform::Square, 1, 0.25f);
    int high = 0;
    // 441 Hz gives 100 samples a cycle at this rate, so a duty of 0.25 means 25 high samples in
    // each.
    for (int i = 0; i < kRate; ++i) high += osc.Next(441.f, kRate) > 0.f ? 1 : 0;
    EXPECT_NEAR(static_cast<float>(high) / static_cast<float>(kRate), 0.25f, 0.01f);
}

TEST(Synth, LengthCoversEveryToneWithItsReleaseAndStart) {
    SynthTone a = Tone(Waveform::Sine, 440.f, 0.2f);
    a.envelope.release = 0.05f;
    SynthTone b = Tone(Waveform::Square, 880.f, 0.1f);
    b.start = 0.3f;
    b.envelope.release = 0.1f;
    const auto s = Synth(kRate).Render(Patch({a, b}));
    // The release comes on top of the duration. The first tone ends at 0.2 + 0.05 = 0.25 s, the
    // second at 0.3 + 0.1 + 0.1 = 0.5 s, and the later end decides.
    EXPECT_EQ(s.size(), static_cast<size_t>(0.5 * kRate));
    EXPECT_TRUE(Synth(kRate).Render(Patch({})).empty());
}

TEST(Synth, EveryWaveformIsNormalisedToThePatchPeakEvenWhenLayeredLoud) {
    for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle, Waveform::Noise}) {
        std::vector<SynthTone> tones;
        // Eight tones at multiples of 110 Hz with volume 4 could add up to 32 times full scale.
        // Clipping them would change the wave, so the sum has to be scaled as a whole.
        for (int i = 0; i < 8; ++i) {
            SynthTone t = Tone(w, 110.f * static_cast<float>(i + 1), 0.3f);
            t.volume = 4.f;  // far over full scale before normalising
            tones.push_back(t);
        }
        auto patch = Patch(tones);
        patch.peak = 0.8f;
        const auto s = Synth(kRate).Render(patch);
        EXPECT_NEAR(Synth::Peak(s), 0.8f, 1e-5f) << static_cast<int>(w);
    }
}

TEST(Synth, SineFrequencyIsRightAndSweepsGlideBetweenTheirEnds) {
    for (float hz : {220.f, 1000.f, 1318.51f}) {
        const auto s = Synth(kRate).Render(Patch({Tone(Waveform::Sine, hz, 1.f)}));
        EXPECT_NEAR(audiotest::ZeroCrossingHz(s, 0, s.size()), hz, hz * 0.01f);
    }
    SynthTone sweep = Tone(Waveform::Sine, 200.f, 1.f);
    sweep.frequencyEnd = 800.f;
    const auto s = Synth(kRate).Render(Patch({sweep}));
    const size_t tenth = s.size() / 10;
    // The glide moves by equal ratios, f(t) = 200 * 4^t, and a window measures about the pitch at
    // its middle. At t = 0.05 that is 214 Hz; a glide by equal steps in hertz would be at 230 Hz
    // there, outside the tolerance of 12.
    EXPECT_NEAR(audiotest::ZeroCrossingHz(s, 0, tenth), 200.f * std::pow(4.f, 0.05f), 12.f);
    // The middle of the last tenth is t = 0.95, where the pitch is about 746 Hz and not yet 800.
    EXPECT_NEAR(audiotest::ZeroCrossingHz(s, s.size() - tenth, s.size()), 800.f * std::pow(4.f, -0.05f), 30.f);
}

TEST(Synth, LowPassTakesTheEdgeOffNoise) {
    SynthTone open = Tone(Waveform::Noise, 0.f, 0.5f);
    SynthTone dark = open;
    // Equal ends hold the cutoff still at 300 Hz for the whole tone.
    dark.lowPassFrom = dark.lowPassTo = 300.f;
    Synth synth(kRate);
    std::vector<float> a(static_cast<size_t>(kRate / 2)), b(a.size());
    // Render would bring both tones to the same peak and hide how much energy the filter took
    // away, so each is added to a zeroed buffer of its own.
    synth.AddTone(open, {}, 0, a, false);
    synth.AddTone(dark, {}, 0, b, false);
    // Filtered noise crosses zero far less often and carries less energy.
    EXPECT_LT(audiotest::ZeroCrossingHz(b, 0, b.size()), audiotest::ZeroCrossingHz(a, 0, a.size()) / 10.f);
    EXPECT_LT(audiotest::Rms(b, 0, b.size()), audiotest::Rms(a, 0, a.size()) / 2.f);
}

TEST(Synth, TremoloDipsTheLevelAtItsRate) {
    SynthTone t = Tone(Waveform::Sine, 1000.f, 1.f);
    t.tremoloRate = 2.f;
    t.tremoloDepth = 1.f;
    std::vector<float> s(kRate);
    Synth(kRate).AddTone(t, {}, 0, s, false);
    // A window of 1102 samples, or 25 ms: long enough for some 25 cycles of the 1000 Hz tone,
    // short beside the tremolo's period of 0.5 s. An unaltered sine has an RMS of about 0.71,
    // hence the bound of 0.6.
    const size_t q = kRate / 40;
    // Full at t = 0 and 0.5 s, silent at 0.25 s and 0.75 s.
    EXPECT_GT(audiotest::Rms(s, 0, q), 0.6f);
    EXPECT_LT(audiotest::Rms(s, kRate / 4 - q / 2, kRate / 4 + q / 2), 0.05f);
    EXPECT_GT(audiotest::Rms(s, kRate / 2 - q / 2, kRate / 2 + q / 2), 0.6f);
}

TEST(Synth, RenderingIsDeterministicAndSeedsChangeTheNoise) {
    SynthTone noise = Tone(Waveform::Noise, 0.f, 0.2f);
    noise.lowPassFrom = 4000.f;
    noise.lowPassTo = 200.f;
    Synth synth(kRate);
    const auto a = synth.Render(Patch({noise, Tone(Waveform::Saw, 300.f, 0.2f)}));
    const auto b = synth.Render(Patch({noise, Tone(Waveform::Saw, 300.f, 0.2f)}));
    EXPECT_EQ(a, b);
    // The saw stays as it was, so any difference in the result comes from the noise.
    noise.seed = 99;
    const auto c = synth.Render(Patch({noise, Tone(Waveform::Saw, 300.f, 0.2f)}));
    EXPECT_NE(a, c);
}

TEST(SynthPatch, MalformedMembersAreReportedAndDefaulted) {
    engine::LogCapture log;
    // Four entries, of which the second is no object and is dropped, leaving three tones. Faults
    // inside a tone cost just the faulty field, so the first tone survives with a sine wave, 440
    // Hz and no duration.
    const auto j = nlohmann::json::parse(R"({
        "peak": "loud",
        "tones": [
            {"wave": "kazoo", "freq": "Q9", "duration": -1, "envelope": {"sustain": 3}},
            "not a tone",
            {"wave": "square", "freq": "E6", "freqEnd": 1975.5, "envelope": 5},
            {"wave": "noise", "duration": 1e9, "envelope": {"release": 3600}}
        ]})");
    const auto p = SynthPatch::FromJson(j, "odd", 0.8f);
    ASSERT_EQ(p.tones.size(), 3u);
    EXPECT_EQ(p.peak, 0.8f);
    EXPECT_EQ(p.tones[0].wave, Waveform::Sine);
    EXPECT_EQ(p.tones[0].frequency, 440.f);
    EXPECT_EQ(p.tones[0].duration, 0.f);
    EXPECT_EQ(p.tones[0].envelope.sustain, 1.f);
    // The bad envelope beside it does not keep this tone's good frequency from being read.
    EXPECT_NEAR(p.tones[1].frequency, 1318.51f, 0.01f);
    EXPECT_NE(p.tones[0].seed, p.tones[1].seed) << "tones of one sound get their own noise";
    // A typo cannot ask for hours of samples.
    EXPECT_EQ(p.tones[2].duration, SynthTone::kMaxSeconds);
    EXPECT_EQ(p.tones[2].envelope.release, SynthTone::kMaxSeconds);
    // Messages number the entries of the JSON list from 0 and count the dropped one, so "tone 3"
    // is p.tones[2] here.
    EXPECT_TRUE(log.Contains("odd tone 3: \"duration\" of 1000000000 s is too long; cut to 30 s"));
    for (const char* what : {"kazoo", "\"freq\"", "\"peak\"", "tone 1", "\"envelope\""})
        EXPECT_TRUE(log.Contains(what)) << what;
    EXPECT_TRUE(SynthPatch::FromJson(nlohmann::json::object(), "empty", 0.8f).tones.empty());
    EXPECT_TRUE(log.Contains("empty has no tones"));
}

TEST(SynthPatch, NumbersBeyondFloatRangeAreDefaultedAndTheSoundStaysFinite) {
    engine::LogCapture log;
    // 7.7e40 and 1e39 are fine as doubles but above the largest float, about 3.4e38, and would
    // become infinite. The seed is 2^32 + 5, which would wrap round to 5 in 32 bits.
    const auto j = nlohmann::json::parse(R"({"tones": [
        {"wave": "saw", "freq": 55, "freqEnd": 7.7e40, "duration": 0.2, "volume": 1e39, "seed": 4294967301}]})");
    const auto p = SynthPatch::FromJson(j, "huge", 0.8f);
    ASSERT_EQ(p.tones.size(), 1u);
    EXPECT_EQ(p.tones[0].frequencyEnd, 55.f) << "the glide falls back to the start pitch";
    EXPECT_EQ(p.tones[0].volume, SynthTone{}.volume);
    EXPECT_EQ(p.tones[0].seed, 1u);
    for (const char* what : {"\"freqEnd\"", "\"volume\"", "\"seed\""}) EXPECT_TRUE(log.Contains(what)) << what;
    // An assert, so one bad sample stops the loop instead of printing a failure for thousands of
    // them.
    for (float s : Synth(kRate).Render(p)) ASSERT_TRUE(std::isfinite(s));
}
