/*
 * Checks how clip descriptions in a folder become playable clips, and how the mixer settings are
 * read. Tests write JSON files into a temporary folder, load it, and look clips up by file name.
 * The immediate, deferred and background modes must give identical samples, so two tests load once
 * immediately, keep the results, clear the library and load again in the other mode. The library
 * is static state shared by the tests, which is why it is shut down after each one.
 */
#include "engine/audio/AudioLibrary.h"

#include <SDL_mixer.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

using engine::AudioLibrary;

namespace {

const char* kBeep = R"({"tones": [{"wave": "square", "freq": "A5", "duration": 0.1}]})";
// Four steps make one beat here: 60 / 120 = 0.5 s, which is 22050 samples at the default 44100 Hz.
const char* kTune = R"({"bpm": 120, "patternSteps": 4, "tracks": [{"instrument": {"tones": [{"wave": "saw"}]},
                        "patterns": {"p": [[0, "C3", 2]]}}]})";

}  // namespace

class AudioLibraryTest : public ::testing::Test {
protected:
    // Several tests reuse the name "beep"; a clip left over from an earlier test would make the
    // next Load ignore its own as a duplicate.
    void TearDown() override { engine::AudioSystem::Shutdown(); }
    audiotest::TempDir dir;
};

TEST_F(AudioLibraryTest, LoadsEffectsAndLoopsByFileNameAndSkipsWhatItCannotRead) {
    dir.Write("effects/beep.json", kBeep);
    // Three files that must not become clips: JSON cut off in the middle, valid JSON that is an
    // array instead of an object, and good clip text under an extension other than .json.
    dir.Write("effects/broken.json", "{ \"tones\": [ ");
    dir.Write("effects/list.json", "[1, 2]");
    dir.Write("effects/notes.txt", kBeep);
    dir.Write("loops/tune.json", kTune);
    engine::LogCapture log;
    // Load returns the number of clips it added, not the number of files it saw: two out of five.
    EXPECT_EQ(AudioLibrary::Load(dir.path, engine::AudioSettings{}), 2u);
    EXPECT_EQ(AudioLibrary::Names(), (std::vector<std::string>{"beep", "tune"}));
    EXPECT_TRUE(log.Contains("broken.json is not a valid JSON object"));
    EXPECT_TRUE(log.Contains("list.json is not a valid JSON object"));

    const auto* beep = AudioLibrary::Find("beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_NEAR(beep->length(), 0.15f, 1e-3f);  // 0.1 s held plus the default 0.05 s release
    EXPECT_EQ(AudioLibrary::Find("tune")->samples().size(), static_cast<size_t>(22050));  // one beat at 120 bpm
    EXPECT_EQ(AudioLibrary::Find("broken"), nullptr);
    EXPECT_TRUE(log.Contains("no clip named broken"));
}

// Names are shared between effects and loops, and effects are taken first, so the loop is the one
// ignored.
TEST_F(AudioLibraryTest, ASecondClipOfTheSameNameNeverReplacesTheFirst) {
    dir.Write("effects/same.json", kBeep);
    dir.Write("loops/same.json", kTune);
    engine::LogCapture log;
    EXPECT_EQ(AudioLibrary::Load(dir.path, engine::AudioSettings{}), 1u);
    const auto* first = AudioLibrary::Find("same");
    ASSERT_NE(first, nullptr);
    // Loading the same folder again adds nothing and leaves pointers handed out earlier valid.
    EXPECT_EQ(AudioLibrary::Load(dir.path, engine::AudioSettings{}), 0u);
    EXPECT_EQ(AudioLibrary::Find("same"), first);
    // The length shows which clip won: the effect lasts 0.15 s, the tune would last 0.5 s.
    EXPECT_NEAR(first->length(), 0.15f, 1e-3f);
    EXPECT_TRUE(log.Contains("a second clip named same was ignored"));
}

// Without threads clips are synthesised later, a slice of them per frame, or at once when first needed.
TEST_F(AudioLibraryTest, DeferredClipsComeOutAsTheImmediateOnesInSlicesOrOnFirstNeed) {
    dir.Write("effects/beep.json", kBeep);
    dir.Write("effects/chirp.json", R"({"tones": [{"wave": "sine", "freq": "C6", "duration": 0.05}]})");
    dir.Write("loops/tune.json", kTune);
    ASSERT_EQ(AudioLibrary::Load(dir.path, engine::AudioSettings{}), 3u);
    std::vector<std::vector<float>> now;
    for (const auto& name : AudioLibrary::Names()) now.push_back(AudioLibrary::Find(name)->samples());
    // Without this the second Load would find every name taken and add nothing.
    AudioLibrary::Clear();

    ASSERT_EQ(AudioLibrary::Load(dir.path, engine::AudioSettings{}, AudioLibrary::Mode::Deferred), 3u);
    EXPECT_EQ(AudioLibrary::PendingCount(), 3u);
    // Finding a deferred clip does not synthesise it; asking for its samples does.
    const auto* beep = AudioLibrary::Find("beep");
    const auto* tune = AudioLibrary::Find("tune");
    EXPECT_FALSE(beep->realised());
    EXPECT_EQ(tune->samples().size(), static_cast<size_t>(22050)) << "a clip asked for is made then";
    EXPECT_TRUE(tune->realised());
    // The argument is a budget and the result is the number of clips still waiting. The tune is
    // already made, so a zero budget makes beep and leaves only chirp.
    EXPECT_EQ(AudioLibrary::SynthesiseSome(0), 1u) << "at least one clip a slice, in load order";
    EXPECT_TRUE(beep->realised());
    EXPECT_FALSE(AudioLibrary::Find("chirp")->realised());
    EXPECT_EQ(AudioLibrary::SynthesiseSome(10), 0u);
    // With nothing left to do, a further slice is harmless and still reports 0.
    EXPECT_EQ(AudioLibrary::SynthesiseSome(10), 0u);
    std::vector<std::vector<float>> later;
    for (const auto& name : AudioLibrary::Names()) {
        EXPECT_TRUE(AudioLibrary::Find(name)->realised()) << name;
        later.push_back(AudioLibrary::Find(name)->samples());
    }
    // Exact equality of the floats, in the same name order: the mode may change when a clip is
    // made, but not a single sample of it.
    EXPECT_EQ(later, now);
    EXPECT_EQ(AudioLibrary::Find("beep"), beep) << "a clip keeps its address when it is filled in";
}

TEST_F(AudioLibraryTest, StartWithoutMixerSettingsFallsBackToDefaults) {
    dir.Write("effects/beep.json", kBeep);
    engine::LogCapture log;
    // The final 0 keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::AudioSystem::Start(dir.path);
    // The folder holds no mixer settings, so the failure is logged, the defaults apply with no
    // groups, and the clips are loaded all the same.
    EXPECT_TRUE(log.Contains("cannot open"));
    EXPECT_EQ(engine::AudioSystem::settings().sampleRate, 44100);
    EXPECT_EQ(engine::AudioMixer::FindGroup("MusicBG"), -1);
    EXPECT_TRUE(AudioLibrary::Contains("beep"));
}

TEST_F(AudioLibraryTest, MixerSettingsAreReadAndBadOnesDefaulted) {
    // Each bad value is handled on its own: text for channels gives the default 32, headroom above
    // 0 dB becomes 0, and a group without a parameter is dropped, while the good sample rate is
    // kept.
    const auto s = engine::AudioSettings::FromJson(nlohmann::json::parse(R"({
        "sampleRate": 22050, "channels": "many", "headroomDb": 12,
        "groups": [{"name": "MusicBG", "parameter": "VolumeMusicBG"}, {"name": "NoParameter"}]})"));
    EXPECT_EQ(s.sampleRate, 22050);
    EXPECT_EQ(s.channels, 32);
    EXPECT_EQ(s.headroomDb, 0.f);
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].parameter, "VolumeMusicBG");
}

// Background clips are synthesised on their threads while the game starts; a clip asked for early waits for its
// own, and each comes out as the immediate one. Ready clips play their own samples, not a copy.
TEST_F(AudioLibraryTest, BackgroundClipsComeOutAsTheImmediateOnesAndPlayTheirOwnSamples) {
    dir.Write("effects/beep.json", kBeep);
    dir.Write("effects/chirp.json", R"({"tones": [{"wave": "sine", "freq": "C6", "duration": 0.05}]})");
    dir.Write("loops/tune.json", kTune);
    ASSERT_EQ(AudioLibrary::Load(dir.path, engine::AudioSettings{}), 3u);
    std::vector<engine::AudioClip::Pcm> now;
    for (const auto& name : AudioLibrary::Names()) now.push_back(AudioLibrary::Find(name)->pcm());
    AudioLibrary::Clear();

    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(engine::AudioDevice::Open(engine::AudioSettings{}));
    ASSERT_EQ(AudioLibrary::Load(dir.path, engine::AudioSettings{}, AudioLibrary::Mode::Background), 3u);
    const auto* tune = AudioLibrary::Find("tune");
    EXPECT_EQ(tune->pcm().size(), static_cast<size_t>(22050)) << "a clip asked for waits for its synthesis";
    // Polled because the threads finish in their own time; 0 means that no clip is outstanding.
    EXPECT_TRUE(audiotest::WaitFor([] { return AudioLibrary::PrepareReady() == 0; }));
    EXPECT_EQ(AudioLibrary::PendingCount(), 0u);
    std::vector<engine::AudioClip::Pcm> later;
    for (const auto& name : AudioLibrary::Names()) {
        const auto* clip = AudioLibrary::Find(name);
        later.push_back(clip->pcm());
        ASSERT_NE(clip->Chunk(), nullptr) << name;
        // Comparing addresses, not contents, proves that the chunk points into the clip's own
        // samples. The clip must therefore outlive any playback of its chunk.
        EXPECT_EQ(clip->Chunk()->abuf, reinterpret_cast<const Uint8*>(clip->pcm().data())) << name;
    }
    EXPECT_EQ(later, now);
}

// A clip at another rate than the device's is converted once for the mixer and keeps its own samples.
TEST_F(AudioLibraryTest, AClipAtAnotherRateIsConvertedForTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(engine::AudioDevice::Open(engine::AudioSettings{}));
    // 11025 samples at 22050 Hz last 0.5 s. At the device's 44100 Hz that is 22050 samples of two
    // bytes, so about 44100 bytes; the tolerance leaves room for the resampler's rounding at the
    // ends.
    const std::vector<float> half(11025, 0.25f);
    const auto* clip = AudioLibrary::Add(std::make_unique<engine::AudioClip>("slow", half, 22050));
    Mix_Chunk* chunk = clip->Chunk();
    ASSERT_NE(chunk, nullptr);
    EXPECT_NE(chunk->abuf, reinterpret_cast<const Uint8*>(clip->pcm().data()));
    EXPECT_NEAR(static_cast<double>(chunk->alen), 44100.0, 64.0) << "half a second at 44100 Hz, mono 16-bit";
    EXPECT_EQ(clip->pcm(), engine::AudioClip::ToPcm(half));
    EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
}
