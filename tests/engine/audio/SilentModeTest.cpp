/*
 * Checks that the audio code carries on when no sound device can be opened. The fixture names a
 * driver that does not exist in SDL's environment variable, so opening fails on any machine. One
 * test then drives a source and the device through their calls, and the other starts the whole
 * audio system. Both expect a single log line for the failure and working mixer or clip data
 * afterwards.
 */
#include <cstdlib>

#include "AudioTestSupport.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// With no usable driver the game must carry on without sound.
class SilentMode : public ::testing::Test {
protected:
    // The variable belongs to the whole process, so its value is kept for TearDown. Unset and
    // empty are both stored as an empty string.
    void SetUp() override {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        saved = old ? old : "";
        setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::AudioSystem::Shutdown();
        // With nothing saved, the variable is set to SDL's "dummy" driver, which needs no
        // hardware, so later tests in this process do not look for a real device.
        setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
    }
    std::string saved;
};

TEST_F(SilentMode, OpeningFailsWithOneLogLineAndEveryCallIsANoOp) {
    engine::LogCapture log;
    engine::AudioMixer::Configure(audiotest::TwoGroups());
    EXPECT_FALSE(engine::AudioDevice::Open(audiotest::TwoGroups()));
    // An assert, because the count of one is the baseline that the last check of this test
    // compares against.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("runs silent"));
    EXPECT_FALSE(engine::AudioDevice::IsOpen());

    auto clip = audiotest::SineClip("tone", 1.f);
    EXPECT_EQ(clip->Chunk(), nullptr);
    auto* s = engine::GameObject::Create("s")->AddComponent<engine::AudioSource>();
    s->clip = clip.get();
    s->loop = true;
    s->outputGroup = engine::AudioMixer::FindGroup("MusicBG");
    s->Play();
    s->PlayOneShot(*clip);
    s->SetVolume(0.3f);
    s->Pause();
    s->Resume();
    s->Stop();
    // Played again after Stop, so the zeros below are read from a source that was just asked to
    // play and not from a stopped one.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->voiceCount(), 0);
    EXPECT_EQ(s->outputGain(), 0.f);
    EXPECT_EQ(engine::AudioDevice::ActiveVoiceCount(), 0);
    engine::AudioDevice::Stop({0, 1});
    engine::AudioDevice::Close();

    // The volume settings still hold their values for when sound comes back.
    EXPECT_TRUE(engine::AudioMixer::SetFloat("VolumeMusicBG", -40.f));
    // Starts at a value other than the expected -40, so a GetFloat that wrote nothing would be
    // noticed.
    float db = 0;
    EXPECT_TRUE(engine::AudioMixer::GetFloat("VolumeMusicBG", db));
    EXPECT_EQ(db, -40.f);
    EXPECT_EQ(log.Lines().size(), 1u) << "nothing else complains";
}

TEST_F(SilentMode, StartUpStillMakesEveryClipSoTheGameRunsUnchanged) {
    engine::LogCapture log;
    // False means no device here, yet the clips and mixer groups checked below are still there.
    // The path is relative, so the test depends on the working directory.
    EXPECT_FALSE(engine::AudioSystem::Start("content/audio"));
    EXPECT_TRUE(engine::AudioLibrary::Contains("hero_coin"));
    EXPECT_GT(engine::AudioLibrary::Find("music_menu")->length(), 1.f);
    EXPECT_GE(engine::AudioMixer::FindGroup("SoundEfx"), 0);
    EXPECT_EQ(log.Lines().size(), 1u) << (log.Lines().empty() ? "" : log.Lines().back());
}
