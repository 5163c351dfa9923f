/*
 * Checks the mixer from decibel arithmetic up to the sound that reaches the device. The first
 * tests need no device: they convert between decibels and gain and set group parameters by name.
 * The later ones open the dummy device, play sources through groups and compare each voice's gain
 * with volume times group times headroom. The last test measures the mixed stream itself, so it
 * would also catch a gain that is calculated but never applied.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <limits>
#include <mutex>

#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

using engine::AudioDevice;
using engine::AudioMixer;

TEST(Decibels, ConvertBothWaysWithMinus80AsSilence) {
    struct Case {
        float db, gain;
    };
    // Gain is 10^(dB / 20), so each -20 dB divides it by ten: -40 / 20 = -2 gives 0.01. The check
    // uses a tolerance relative to the gain, since a fixed one would be too loose for the small
    // values.
    const Case cases[] = {{0.f, 1.f}, {-6.0206f, 0.5f}, {-20.f, 0.1f}, {-40.f, 0.01f}, {-60.f, 0.001f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, c.gain * 1e-3f) << c.db << " dB";
        EXPECT_NEAR(AudioMixer::GainToDecibels(c.gain), c.db, 1e-3f) << c.gain;
    }
    // By the formula -80 dB would be 0.0001, but the floor counts as exact silence. In the other
    // direction 1e-9 would be -180 dB and is held at -80, and zero never reaches the logarithm.
    EXPECT_EQ(AudioMixer::DecibelsToGain(-80.f), 0.f);
    EXPECT_EQ(AudioMixer::DecibelsToGain(-120.f), 0.f);
    EXPECT_EQ(AudioMixer::GainToDecibels(0.f), -80.f);
    EXPECT_EQ(AudioMixer::GainToDecibels(1e-9f), -80.f);
}

class MixerParameters : public ::testing::Test {
protected:
    void SetUp() override { AudioMixer::Configure(audiotest::TwoGroups()); }
    // The mixer's groups are static, so they are cleared for the next test.
    void TearDown() override { AudioMixer::Reset(); }
};

TEST_F(MixerParameters, ExposedParametersStartAtUnityAndClampToTheUsableRange) {
    // Starts at a value other than the expected 0, so the check proves that GetFloat wrote to it.
    float db = 1.f;
    ASSERT_TRUE(AudioMixer::GetFloat("VolumeMusicBG", db));
    EXPECT_EQ(db, 0.f);
    struct Case {
        float set, stored;
    };
    // Values outside -80 to 0 dB are clamped, so a group can be turned down but never boosted. NaN
    // and infinity both become silence; infinity is not treated as a very loud 0 dB.
    const Case cases[] = {{-40.f, -40.f}, {-80.f, -80.f}, {-200.f, -80.f}, {12.f, 0.f},
                          {std::numeric_limits<float>::quiet_NaN(), -80.f},
                          {std::numeric_limits<float>::infinity(), -80.f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(AudioMixer::SetFloat("VolumeSoundEfx", c.set));
        ASSERT_TRUE(AudioMixer::GetFloat("VolumeSoundEfx", db));
        EXPECT_EQ(db, c.stored) << "set " << c.set;
        EXPECT_EQ(AudioMixer::GroupGain(AudioMixer::FindGroup("SoundEfx")), AudioMixer::DecibelsToGain(c.stored));
    }
    // The other group is untouched.
    EXPECT_EQ(AudioMixer::GroupGain(AudioMixer::FindGroup("MusicBG")), 1.f);
}

TEST_F(MixerParameters, UnknownNamesAreRefusedAndChangeNothing) {
    EXPECT_FALSE(AudioMixer::SetFloat("VolumeMaster", -10.f));
    float db = 5.f;
    EXPECT_FALSE(AudioMixer::GetFloat("VolumeMaster", db));
    // A refused read leaves the caller's variable alone, so a default set beforehand survives.
    EXPECT_EQ(db, 5.f);
    EXPECT_EQ(AudioMixer::FindGroup("Master"), -1);
    // An index without a group has unity gain, so a source that belongs to no group is still
    // heard.
    EXPECT_EQ(AudioMixer::GroupGain(-1), 1.f);
    EXPECT_EQ(AudioMixer::GroupGain(7), 1.f);
}

using MixerOnDevice = audiotest::DeviceTest;

TEST_F(MixerOnDevice, VoiceGainIsVolumeTimesGroupTimesHeadroomAndFollowsLiveChanges) {
    auto clip = audiotest::SineClip("tone");
    auto* music = engine::GameObject::Create("music")->AddComponent<engine::AudioSource>();
    auto* sfx = engine::GameObject::Create("sfx")->AddComponent<engine::AudioSource>();
    music->outputGroup = AudioMixer::FindGroup("MusicBG");
    sfx->outputGroup = AudioMixer::FindGroup("SoundEfx");
    music->clip = sfx->clip = clip.get();
    music->loop = sfx->loop = true;
    music->SetVolume(0.5f);
    music->Play();
    sfx->Play();
    const float headroom = AudioMixer::DecibelsToGain(-6.f);
    // The headroom of -6 dB is a gain of about 0.501, so the music plays at 0.5 * 0.501 = 0.251.
    // After the group drops by 20 dB it is a tenth of that.
    EXPECT_NEAR(music->outputGain(), 0.5f * headroom, 1e-6f);
    EXPECT_NEAR(sfx->outputGain(), headroom, 1e-6f);

    // Changing a group while its sounds play reaches them, and only them.
    ASSERT_TRUE(AudioMixer::SetFloat("VolumeMusicBG", -20.f));
    EXPECT_NEAR(music->outputGain(), 0.5f * 0.1f * headroom, 1e-6f);
    EXPECT_NEAR(sfx->outputGain(), headroom, 1e-6f);

    ASSERT_TRUE(AudioMixer::SetFloat("VolumeSoundEfx", -80.f));
    EXPECT_EQ(sfx->outputGain(), 0.f);
    EXPECT_TRUE(sfx->isPlaying()) << "a silenced group keeps its sounds running";

    music->SetVolume(1.f);
    EXPECT_NEAR(music->outputGain(), 0.1f * headroom, 1e-6f);
}

// What the device actually mixes, captured after every gain stage.
struct OutputMeter {
    // The capture runs on the audio thread while the test reads and resets the totals, so all the
    // fields below are used under this lock.
    std::mutex lock;
    int buffers = 0;
    double sumSquares = 0;
    long samples = 0;

    // Static because the mixer takes a plain function pointer; the meter comes back through the
    // user pointer. The length is in bytes and the samples are 16-bit, hence len / 2.
    static void Capture(void* self, Uint8* stream, int len) {
        auto* m = static_cast<OutputMeter*>(self);
        const auto* s = reinterpret_cast<const Sint16*>(stream);
        std::lock_guard<std::mutex> g(m->lock);
        ++m->buffers;
        for (int i = 0; i < len / 2; ++i) m->sumSquares += static_cast<double>(s[i]) * s[i];
        m->samples += len / 2;
    }
    void Restart() {
        std::lock_guard<std::mutex> g(lock);
        buffers = 0;
        sumSquares = 0;
        samples = 0;
    }
    // RMS over `count` buffers mixed from now on, skipping two that may predate a change.
    double Measure(int count) {
        // The first pass only waits for two buffers to go by. The second starts again from zero
        // and collects the ones that count.
        for (int pass = 0; pass < 2; ++pass) {
            Restart();
            const int want = pass == 0 ? 2 : count;
            for (int waited = 0; waited < 5000; waited += 5) {
                {
                    // The lock is held for the comparison alone. Keeping it through the delay
                    // would block the audio thread, and no new buffers would arrive.
                    std::lock_guard<std::mutex> g(lock);
                    if (buffers >= want) break;
                }
                SDL_Delay(5);
            }
        }
        std::lock_guard<std::mutex> g(lock);
        // Each wait gives up after about five seconds, so a stalled device fails here instead of
        // hanging the test.
        EXPECT_GE(buffers, count) << "the device stopped asking for sound";
        return samples ? std::sqrt(sumSquares / static_cast<double>(samples)) : 0.0;
    }
};

TEST_F(MixerOnDevice, TheMixedOutputFollowsTheDecibelParameter) {
    OutputMeter meter;
    Mix_SetPostMix(OutputMeter::Capture, &meter);
    auto clip = audiotest::SineClip("tone");
    auto* music = engine::GameObject::Create("music")->AddComponent<engine::AudioSource>();
    music->outputGroup = AudioMixer::FindGroup("MusicBG");
    music->clip = clip.get();
    music->loop = true;
    music->Play();

    // Should come to about 5806 in 16-bit units; the later readings are judged against it, which
    // cancels out the clip's own level.
    const double full = meter.Measure(6);
    ASSERT_TRUE(AudioMixer::SetFloat("VolumeMusicBG", -20.f));
    const double quiet = meter.Measure(6);
    ASSERT_TRUE(AudioMixer::SetFloat("VolumeMusicBG", -80.f));
    const double silent = meter.Measure(4);
    // The meter is a local variable, so the callback must be detached before it goes out of scope.
    Mix_SetPostMix(nullptr, nullptr);

    // A 0.5 sine through -6 dB of headroom: RMS 0.5 / sqrt(2) * 0.5 of full scale.
    EXPECT_NEAR(full, 32767.0 * 0.5 / std::sqrt(2.0) * 0.5012, 150.0);
    EXPECT_NEAR(quiet / full, 0.1, 0.01);
    // Exact zero is expected because the -80 dB floor gives a gain of 0, not merely a small one.
    EXPECT_EQ(silent, 0.0);
}
