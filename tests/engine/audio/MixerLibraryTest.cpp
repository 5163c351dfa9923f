#include "engine/audio/MixerLibrary.h"

#include <gtest/gtest.h>

using engine::MixerLibrary;

// The game opens the mixer on a thread as it starts and asks for it when sound starts. What it gets must be
// the one mixer in the process (this test links it as well, as a build that links it in would): a second copy
// would play on a device nobody opened.
TEST(MixerLibraryTest, TheLibraryOpenedOnItsThreadIsTheProcesssOwnWithEveryFunction) {
    MixerLibrary::StartOpening();
    MixerLibrary::StartOpening();  // once is enough; a second start must not open it twice
    ASSERT_TRUE(MixerLibrary::Open());
    const auto& mix = MixerLibrary::functions();
    EXPECT_EQ(mix.OpenAudioDevice, &Mix_OpenAudioDevice);
    EXPECT_EQ(mix.CloseAudio, &Mix_CloseAudio);
    EXPECT_EQ(mix.QuerySpec, &Mix_QuerySpec);
    EXPECT_EQ(mix.AllocateChannels, &Mix_AllocateChannels);
    EXPECT_EQ(mix.QuickLoad_RAW, &Mix_QuickLoad_RAW);
    EXPECT_EQ(mix.FreeChunk, &Mix_FreeChunk);
    EXPECT_EQ(mix.PlayChannelTimed, &Mix_PlayChannelTimed);
    EXPECT_EQ(mix.HaltChannel, &Mix_HaltChannel);
    EXPECT_EQ(mix.Pause, &Mix_Pause);
    EXPECT_EQ(mix.Resume, &Mix_Resume);
    EXPECT_EQ(mix.Playing, &Mix_Playing);
    EXPECT_EQ(mix.Paused, &Mix_Paused);
    EXPECT_EQ(mix.Volume, &Mix_Volume);

    // Once open, a late start or a wait (the process's end) changes nothing.
    MixerLibrary::StartOpening();
    MixerLibrary::FinishOpening();
    EXPECT_TRUE(MixerLibrary::Open());
    EXPECT_EQ(MixerLibrary::functions().Playing, &Mix_Playing);
}
