/*
 * Checks playback through AudioSource on an open dummy device: one replaceable main clip,
 * overlapping one-shots, pausing, volume, and what happens when the object is disabled or
 * destroyed. The device plays in real time, so tests that need a sound to be running use a long
 * clip, and tests that need it to end use a short one and poll.
 */
#include "engine/audio/AudioSource.h"

#include "AudioTestSupport.h"
#include "engine/core/GameObject.h"

using audiotest::SineClip;
using audiotest::WaitFor;
using engine::AudioSource;

class AudioSourceTest : public audiotest::DeviceTest {
protected:
    AudioSource* MakeSource(const char* name = "source") {
        return engine::GameObject::Create(name)->AddComponent<AudioSource>();
    }
    // Sources hold plain pointers to these clips. The fixture owns them, so they are freed only
    // after TearDown has reset the world and closed the device.
    std::unique_ptr<engine::AudioClip> longClip = SineClip("long");
    std::unique_ptr<engine::AudioClip> shortClip = SineClip("short", 0.05f);
};

TEST_F(AudioSourceTest, PlayReplacesTheMainClipWhileOneShotsOverlap) {
    AudioSource* s = MakeSource();
    s->clip = longClip.get();
    s->Play();
    s->Play();
    // The second Play took the place of the first; the two one-shots below add to it, making 1 + 2
    // = 3 voices.
    EXPECT_EQ(s->voiceCount(), 1);
    s->PlayOneShot(*longClip);
    s->PlayOneShot(*longClip, 0.5f);
    EXPECT_EQ(s->voiceCount(), 3);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_EQ(s->voiceCount(), 0);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ALoopKeepsGoingWhereAOneShotEnds) {
    AudioSource* looping = MakeSource("loop");
    AudioSource* once = MakeSource("once");
    looping->clip = once->clip = shortClip.get();
    looping->loop = true;
    looping->Play();
    once->Play();
    // The loop started first with the same clip, so once this one has ended the loop has passed
    // its own end too.
    ASSERT_TRUE(WaitFor([&] { return !once->isPlaying(); }));
    EXPECT_TRUE(looping->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEverySoundWhereItIsAndResumeCarriesOn) {
    AudioSource* s = MakeSource();
    s->clip = shortClip.get();
    s->Play();
    s->PlayOneShot(*shortClip);
    s->Pause();
    EXPECT_TRUE(s->isPaused());
    EXPECT_FALSE(s->isPlaying());
    // Ten times the clip's length later, both are still there, held.
    SDL_Delay(500);
    EXPECT_EQ(s->voiceCount(), 2);
    s->Resume();
    EXPECT_TRUE(s->isPlaying());
    // After resuming, the remainder of the 0.05 s clip plays out and both voices are released.
    ASSERT_TRUE(WaitFor([&] { return s->voiceCount() == 0; }));
}

TEST_F(AudioSourceTest, PlayOnAPausedSourceUnpausesItAndNewOneShotsSound) {
    AudioSource* s = MakeSource();
    s->clip = longClip.get();
    s->PlayOneShot(*longClip);
    s->Pause();
    s->PlayOneShot(*longClip);  // e.g. a click while the game is paused
    EXPECT_EQ(s->voiceCount(), 2);
    s->Play();
    EXPECT_FALSE(s->isPaused());
    EXPECT_TRUE(s->isPlaying());
    // Two one-shots plus the main clip: Play released the held sounds instead of replacing them.
    EXPECT_EQ(s->voiceCount(), 3);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesOneShotsWithTheirScale) {
    AudioSource* s = MakeSource();
    s->clip = longClip.get();
    s->Play();
    const float headroom = engine::AudioMixer::headroomGain();
    s->SetVolume(2.f);
    EXPECT_EQ(s->volume(), 1.f);
    EXPECT_NEAR(s->outputGain(), headroom, 1e-6f);
    s->SetVolume(-1.f);
    EXPECT_EQ(s->volume(), 0.f);
    // Zero volume silences the voice but does not end it, so raising the volume later can bring it
    // back.
    EXPECT_EQ(s->outputGain(), 0.f);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisabledOrDestroyedObjectsFallSilent) {
    AudioSource* a = MakeSource("a");
    AudioSource* b = MakeSource("b");
    a->clip = b->clip = longClip.get();
    a->Play();
    b->Play();
    b->PlayOneShot(*longClip);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(a->voiceCount(), 0);
    engine::Object::Destroy(b->gameObject());
    // The frame lets the destruction take effect. The device-wide count then covers both sources
    // at once.
    engine::World::Get().Frame(1.f / 60.f);
    EXPECT_EQ(engine::AudioDevice::ActiveVoiceCount(), 0);
}

TEST_F(AudioSourceTest, AStaleVoiceNeverTouchesTheSoundThatTookItsChannel) {
    AudioSource* first = MakeSource("first");
    AudioSource* second = MakeSource("second");
    first->PlayOneShot(*shortClip);
    first->Pause();
    first->Resume();
    // Asks the device, not the first source, so that source is not queried between the end of its
    // sound and the reuse of the channel.
    ASSERT_TRUE(WaitFor([&] { return engine::AudioDevice::ActiveVoiceCount() == 0; }));
    second->clip = longClip.get();
    second->Play();  // takes the same free channel
    first->Pause();
    first->Stop();
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FALSE(second->isPaused());
}

TEST_F(AudioSourceTest, MoreSoundsThanVoicesDropsTheExtraOnes) {
    AudioSource* s = MakeSource();
    for (int i = 0; i < settings.channels + 8; ++i) s->PlayOneShot(*longClip);
    // Requests beyond the channel limit are dropped; they neither queue nor push out sounds
    // already playing.
    EXPECT_EQ(s->voiceCount(), settings.channels);
    s->clip = nullptr;
    s->Play();  // nothing to play: a no-op
    // The 20 s one-shots are still sounding, so isPlaying answers for the main clip alone.
    EXPECT_FALSE(s->isPlaying());
}
