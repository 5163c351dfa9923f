/*
 * Renders small songs and measures the samples that come out. JSON text goes through Song into a
 * SongPattern, a Sequencer built on a Synth turns that into one loop of samples, and the checks
 * look at its length, onsets, loudness, pitch and peak. Most songs use a very short click, or a
 * tone with a flat envelope, so that positions and pitches can be worked out by hand. The last two
 * tests feed in faulty or oversized songs and also read the log, so their LogCapture has to exist
 * before the song is parsed.
 */
#include "engine/audio/Sequencer.h"

#include "AudioTestSupport.h"
#include "engine/core/Log.h"

using audiotest::kRate;
using engine::Sequencer;
using engine::SongPattern;
using engine::Synth;

namespace {

// A click for drum tests: 2 ms of square, so its onset is easy to find.
const char* kClickKit = R"({"click": {"tones": [{"wave": "square", "freq": 2000, "duration": 0.002,
                              "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]}})";

// Text that is not valid JSON makes nlohmann's parse throw, so a slip in a test's own song ends
// that test instead of passing as an empty song.
SongPattern Song(const std::string& json) {
    return SongPattern::FromJson(nlohmann::json::parse(json), "song", 0.8f);
}

// Gives the index of each sample where sound follows silence. A start within 200 samples of the
// last accepted one is dropped, so a zero inside a click is not taken for a new note; at this rate
// a 2 ms click is about 88 samples long. Notes closer together than that would be counted as one.
std::vector<size_t> Onsets(const std::vector<float>& s) {
    std::vector<size_t> out;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] != 0.f && (i == 0 || s[i - 1] == 0.f) && (out.empty() || i - out.back() > 200)) out.push_back(i);
    return out;
}

}  // namespace

TEST(Sequencer, LoopLengthFollowsTempoGridAndPatternCount) {
    struct Case {
        float bpm;
        int stepsPerBeat, patternSteps, patterns;
        double seconds;
    };
    // Seconds are steps / stepsPerBeat * 60 / bpm. The first case has 16 * 2 = 32 steps, which is
    // 8 beats of 0.5 s, so 4 s; the last has 4 steps at 2 a beat, which is 2 beats of 0.375 s, so
    // 0.75 s.
    const Case cases[] = {{120, 4, 16, 2, 4.0}, {90, 4, 16, 1, 8.0 / 3.0}, {140, 4, 16, 8, 13.714286},
                          {96, 4, 16, 8, 20.0}, {160, 2, 4, 1, 0.75}};
    const Synth synth(kRate);
    for (const auto& c : cases) {
        std::string order;
        // The order list names the same pattern once per repeat, with a comma before all but the
        // first, so the song's length grows while its pattern stays the same.
        for (int i = 0; i < c.patterns; ++i) order += std::string(i ? "," : "") + "\"p\"";
        // Doubled braces are fmt's escape for a literal brace; the single pairs take the values.
        // The kit text is put in as an argument, so its own braces need no doubling.
        const auto song = Song(fmt::format(R"({{"bpm": {}, "stepsPerBeat": {}, "patternSteps": {},
            "tracks": [{{"kit": {}, "patterns": {{"p": [[0, "click"]]}}, "order": [{}]}}]}})",
                                           c.bpm, c.stepsPerBeat, c.patternSteps, kClickKit, order));
        EXPECT_NEAR(song.LoopSeconds(), c.seconds, 1e-6) << c.bpm << " bpm";
        const auto samples = Sequencer(synth).Render(song);
        // The sample count is the length rounded to the nearest whole sample, since a tempo need
        // not give a whole number of them.
        EXPECT_EQ(samples.size(), static_cast<size_t>(std::llround(c.seconds * kRate))) << c.bpm << " bpm";
    }
}

TEST(Sequencer, NotesLandOnTheirStepsAndShortTracksRepeat) {
    // 120 bpm, 4 steps a beat: one step is 0.125 s = 5512.5 samples.
    const auto song = Song(fmt::format(R"({{"bpm": 120, "patternSteps": 8, "tracks": [
        {{"name": "a", "kit": {0}, "patterns": {{"x": [[2, "click"]], "y": [[5.5, "click"]]}}, "order": ["x", "y", "x"]}},
        {{"name": "b", "kit": {0}, "patterns": {{"z": [[0, "click"]]}}, "order": ["z"]}}]}})",
                                       kClickKit));
    // Track "a" sets the length with three patterns of 8 steps; "b" has one pattern and has to be
    // repeated three times to fill it.
    ASSERT_EQ(song.LoopSteps(), 24);
    const auto s = Sequencer(Synth(kRate)).Render(song);
    // Track "a" gives 0 + 2, 8 + 5.5 and 16 + 2, the repeats of "b" give 0, 8 and 16, and the list
    // is their merged order. Step 13.5 falls at sample 74418.75, which is why the comparison below
    // allows a difference of one sample.
    const std::vector<double> steps = {0, 2, 8, 13.5, 16, 18};
    const auto onsets = Onsets(s);
    ASSERT_EQ(onsets.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(static_cast<double>(onsets[i]), steps[i] * 5512.5, 1.0) << "note " << i;
}

TEST(Sequencer, RingingNotesWrapIntoTheStartSoTheLoopIsSeamless) {
    // The note starts at step 15, or 1.875 s, and is held for one step up to the loop's end at 2
    // s. Its release then needs 0.5 s that the loop does not have.
    const auto song = Song(R"({"bpm": 120, "patternSteps": 16, "tracks": [{"instrument": {"tones": [
        {"wave": "sine", "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0.5}}]},
        "patterns": {"p": [[15, "A4", 1]]}}]})");
    const auto s = Sequencer(Synth(kRate)).Render(song);
    // The release must not lengthen the result: 16 steps of 0.125 s stay 2 s.
    ASSERT_EQ(s.size(), static_cast<size_t>(2 * kRate));
    // The note is held through the last step; its half-second release sounds at the front.
    EXPECT_GT(audiotest::Rms(s, 0, kRate / 10), 0.1f);
    // The wrapped release is over at 0.5 s and the note starts at 1.875 s, so 0.6 s to 1 s must be
    // exactly zero, not merely quiet.
    EXPECT_EQ(audiotest::Rms(s, kRate * 6 / 10, kRate), 0.f);
}

TEST(Sequencer, InstrumentsAreTransposedToEachNoteAndLayersKeepTheirInterval) {
    // The tone names no frequency, so it sounds at the pitch of the note itself. The two notes
    // last 4 steps each and fill one half of the loop each, which lets each half be measured
    // alone.
    const auto song = Song(R"({"bpm": 120, "patternSteps": 8, "tracks": [{"instrument": {"tones": [
        {"wave": "sine", "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]},
        "patterns": {"p": [[0, "A3", 4], [4, "E5", 4]]}}]})");
    const auto s = Sequencer(Synth(kRate)).Render(song);
    const size_t half = s.size() / 2;
    EXPECT_NEAR(audiotest::ZeroCrossingHz(s, 0, half), 220.f, 3.f);
    EXPECT_NEAR(audiotest::ZeroCrossingHz(s, half, s.size()), 659.26f, 4.f);

    // A tone's own frequency acts as an interval from A4. A5 is twice 440 Hz, so the note C4 at
    // 261.63 Hz sounds an octave up at 523.25 Hz.
    const auto octave = Song(R"({"bpm": 120, "patternSteps": 4, "tracks": [{"instrument": {"tones": [
        {"wave": "sine", "freq": "A5", "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}}]},
        "patterns": {"p": [[0, "C4", 4]]}}]})");
    const auto o = Sequencer(Synth(kRate)).Render(octave);
    EXPECT_NEAR(audiotest::ZeroCrossingHz(o, 0, o.size()), 523.25f, 4.f);
}

TEST(Sequencer, RenderIsDeterministicAndPeaksAtTheSongPeak) {
    // There are no arguments to fill in here; fmt::format still has to run, because it turns the
    // doubled braces into single ones.
    const auto song = Song(fmt::format(R"({{"bpm": 100, "peak": 0.6, "tracks": [
        {{"kit": {{"hat": {{"tones": [{{"wave": "noise", "duration": 0.05}}]}}}},
          "patterns": {{"p": [[0, "hat"], [4, "hat"], [8, "hat"], [12, "hat"]]}}}}]}})"));
    const Synth synth(kRate);
    // Both renders share one Synth, so equal results also show that the first leaves nothing
    // behind that alters the second.
    const auto a = Sequencer(synth).Render(song);
    EXPECT_EQ(a, Sequencer(synth).Render(song));
    // The song's own "peak" of 0.6 wins over the 0.8 that Song passes in.
    EXPECT_NEAR(Synth::Peak(a), 0.6f, 1e-5f);
    // Each hit gets its own noise, so the four are not copies of one another.
    const size_t step = a.size() / 16;
    EXPECT_FALSE(std::equal(a.begin(), a.begin() + 200, a.begin() + static_cast<long>(4 * step)));
}

TEST(Sequencer, BadTempoNotesAndPatternNamesAreReportedAndSkipped) {
    engine::LogCapture log;
    // Of the five notes one is good. The others lie past the 8 steps, name a sound the kit lacks,
    // are not a list, or have a negative length. The 7 stands where a second track should be.
    const auto song = Song(fmt::format(R"({{"bpm": 1000, "patternSteps": 8, "tracks": [
        {{"kit": {}, "patterns": {{"p": [[0, "click"], [9, "click"], [1, "cowbell"], "x", [2, "click", -1]]}},
          "order": ["p", "nope"]}}, 7]}})",
                                       kClickKit));
    EXPECT_EQ(song.bpm, SongPattern::kMaxBpm);
    ASSERT_EQ(song.tracks.size(), 1u);
    // The unknown name keeps its place in the order as an empty pattern, so patterns after it
    // would not move forward in time.
    ASSERT_EQ(song.tracks[0].order.size(), 2u);
    EXPECT_EQ(song.tracks[0].order[0].size(), 1u);
    EXPECT_TRUE(song.tracks[0].order[1].empty()) << "an unknown pattern is a rest";
    EXPECT_EQ(Onsets(Sequencer(Synth(kRate)).Render(song)).size(), 1u);
    for (const char* what : {"tempo 1000", "[9,\"click\"]", "cowbell", "nope", "a track is not an object"})
        EXPECT_TRUE(log.Contains(what)) << what;
    // A song without tracks renders to no samples at all.
    EXPECT_TRUE(Sequencer(Synth(kRate)).Render(Song("{}")).empty());
}

TEST(Sequencer, AnOverlongTuneIsCutToTheLongestLoop) {
    engine::LogCapture log;
    std::string order;
    for (int i = 0; i < 500; ++i) order += std::string(i ? "," : "") + "\"p\"";
    // 30 bpm, 4 steps a beat, 16 steps a pattern: 8 s a pattern, 4000 s asked for.
    const auto song = Song(fmt::format(R"({{"bpm": 30, "patternSteps": 4000, "stepsPerBeat": 99, "tracks": [
        {{"kit": {}, "patterns": {{"p": [[0, "click"]]}}, "order": [{}]}}]}})",
                                       kClickKit, order));
    // Both grid values are above their limits and are brought down to them, not replaced by
    // defaults.
    EXPECT_EQ(song.patternSteps, SongPattern::kMaxPatternSteps);
    EXPECT_EQ(song.stepsPerBeat, SongPattern::kMaxStepsPerBeat);
    EXPECT_LE(song.LoopSeconds(), SongPattern::kMaxLoopSeconds);
    // The lower bound shows that the tune is shortened to near the limit and not thrown away or
    // cut to a single pattern.
    EXPECT_GT(song.LoopSeconds(), SongPattern::kMaxLoopSeconds / 2);
    EXPECT_TRUE(log.Contains("is longer than 120 s"));
}
