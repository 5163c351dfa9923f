/*
 * Exercises the players that own an audio source: hero, boss, music and the plain one. A source
 * has one main clip, which may loop and which isPlaying reports, with one-shots layered over it;
 * voiceCount covers both. The static controller state can silence one-shots, disable playback or
 * pause the players together. Since the fixture's clips last 20 seconds, a voice stays counted
 * until something stops it.
 */
#include "GameAudioFixture.h"
#include "engine/core/Log.h"
#include "game/audio/BossSound.h"
#include "game/audio/MusicPlay.h"
#include "game/audio/PlayerSound.h"

using game::AudioController;
using game::PlayerSound;
using game::SoundPlay;
using gameaudio::GameAudioTest;

// The music has a voice from the moment it wakes, so a total of 1 means that the click and both
// hero effects were silent. Volumes at or below 0.05 mute one-shots, while a loop still starts and
// leaves its loudness to the mixer.
TEST_F(GameAudioTest, AtFivePercentSoundOneShotsAreSilentButLoopsStillPlay) {
    MakeController();
    auto* hero = MakePlayer<PlayerSound>("hero");
    auto* music = MakePlayer<game::MusicPlay>("music", 1);
    for (float volume : {0.05f, 0.04f, 0.f}) {
        AudioController::soundEfxVolume(volume);
        // Ends the run loop started in the previous pass, which would otherwise add to the count.
        hero->StopSound();
        AudioController::SoundClickButton();
        hero->CoinCollect();
        hero->PlayerHurt();
        EXPECT_EQ(engine::AudioDevice::ActiveVoiceCount(), 1) << "only the music, at sound volume " << volume;
        hero->PlayerRun();
        EXPECT_TRUE(hero->audioSource()->isPlaying()) << volume;
        EXPECT_TRUE(music->audioSource()->isPlaying()) << volume;
    }
    AudioController::soundEfxVolume(0.06f);
    hero->StopSound();
    hero->CoinCollect();
    EXPECT_EQ(hero->audioSource()->voiceCount(), 1);
}

TEST_F(GameAudioTest, PauseAudioPausesEveryPlayerAndResumeCarriesOnFromThere) {
    auto* hero = MakePlayer<PlayerSound>("hero");
    auto* music = MakePlayer<game::MusicPlay>("music", 1);
    auto tune = gameaudio::Clip("short", 1.f);
    music->isLooping = false;
    music->listAudio = {tune.get()};
    // Switching the object off and on restarts the music, this time with the short tune and no
    // loop. A looping tune would still have a voice after the delay whether it was held or not.
    music->gameObject()->SetActive(false);
    music->gameObject()->SetActive(true);
    hero->PlayerRun();
    AudioController::PauseAudio(true);
    EXPECT_TRUE(hero->audioSource()->isPaused());
    EXPECT_TRUE(music->audioSource()->isPaused());
    // Paused for well past the tune's length: it is held, not running on in silence.
    SDL_Delay(1300);
    // The tune lasts 1 second and the wait is 1.3, so a voice that had kept running would have
    // ended by now.
    EXPECT_EQ(music->audioSource()->voiceCount(), 1);
    AudioController::PauseAudio(false);
    EXPECT_TRUE(hero->audioSource()->isPlaying());
    EXPECT_TRUE(music->audioSource()->isPlaying());
    // The tune belongs to this test and is freed when it returns, before the fixture clears the
    // world, so playback must stop first.
    music->StopSound();
}

// Players join the broadcast on their own, without a controller. They have to leave it when
// destroyed, or a later pause would call into an object that is gone.
TEST_F(GameAudioTest, DestroyedPlayersLeaveThePauseBroadcast) {
    auto* a = MakePlayer<SoundPlay>("a");
    MakePlayer<PlayerSound>("b");
    EXPECT_EQ(AudioController::audioPause.size(), 2u);
    engine::Object::Destroy(a->gameObject());
    engine::World::Get().Frame(1.f / 60.f);
    EXPECT_EQ(AudioController::audioPause.size(), 1u);
    engine::World::Get().Reset();
    EXPECT_TRUE(AudioController::audioPause.empty());
    AudioController::PauseAudio(true);  // nobody listens: nothing happens
}

TEST_F(GameAudioTest, JumpCutsTheRunLoopBeforeItsOwnSound) {
    auto* hero = MakePlayer<PlayerSound>("hero");
    hero->PlayerRun();
    ASSERT_TRUE(hero->audioSource()->isPlaying());
    EXPECT_EQ(hero->audioSource()->clip, clips[PlayerSound::RunLoop].get());
    EXPECT_TRUE(hero->audioSource()->loop);
    hero->PlayerJump();
    EXPECT_FALSE(hero->audioSource()->isPlaying());
    EXPECT_EQ(hero->audioSource()->voiceCount(), 1) << "just the jump";
    hero->PlayerGrounding();
    hero->PlayerRun();
    EXPECT_TRUE(hero->audioSource()->isPlaying());
    // The jump, the landing and the new run loop; the two one-shots are still sounding.
    EXPECT_EQ(hero->audioSource()->voiceCount(), 3);
}

TEST_F(GameAudioTest, DeathLoopsTheDroneUnderTheCry) {
    auto* hero = MakePlayer<PlayerSound>("hero");
    hero->PlayerRun();
    hero->PlayerDie();
    EXPECT_EQ(hero->audioSource()->clip, clips[PlayerSound::DeathLoop].get());
    EXPECT_TRUE(hero->audioSource()->loop);
    EXPECT_TRUE(hero->audioSource()->isPlaying());
    // The drone has replaced the run loop as the main clip, so the two voices are the drone and
    // the cry.
    EXPECT_EQ(hero->audioSource()->voiceCount(), 2);
}

TEST_F(GameAudioTest, BaseAttackPlaysOneOfItsClipsAndNothingWithoutAny) {
    auto* hero = MakePlayer<PlayerSound>("hero");
    hero->PlayBaseAttackSound();
    EXPECT_EQ(hero->audioSource()->voiceCount(), 0);
    hero->clipBaseAttack = Slots(3);
    // One voice per call, overlapping. The count is checked and not the clip, so the test holds
    // whichever of the three is picked.
    for (int i = 0; i < 5; ++i) hero->PlayBaseAttackSound();
    EXPECT_EQ(hero->audioSource()->voiceCount(), 5);
}

TEST_F(GameAudioTest, NothingPlaysFromInactiveObjectsOrWithAudioDisabled) {
    auto* hero = MakePlayer<PlayerSound>("hero");
    hero->gameObject()->SetActive(false);
    hero->PlayerRun();
    hero->CoinCollect();
    // Resuming an inactive player must not start anything either.
    hero->PauseSound(false);
    EXPECT_EQ(engine::AudioDevice::ActiveVoiceCount(), 0);
    // Waking the hero doesn't bring back the run asked for while it was inactive: the count is
    // still 0 below.
    hero->gameObject()->SetActive(true);
    AudioController::isAudioEnable = false;
    hero->PlayerRun();
    hero->CoinCollect();
    EXPECT_EQ(engine::AudioDevice::ActiveVoiceCount(), 0);
    AudioController::isAudioEnable = true;
    hero->PlayerRun();
    EXPECT_TRUE(hero->audioSource()->isPlaying());
}

TEST_F(GameAudioTest, MissingClipsAreReportedAndSkipped) {
    engine::LogCapture log;
    auto* hero = MakePlayer<PlayerSound>("hero", 3);
    hero->listAudio[1] = nullptr;
    hero->CoinCollect();             // slot 6 of 3
    hero->PlayerDie();               // slot 1 empty, slot 0 fine
    hero->Play(-1, true);
    hero->PlayOneShot(static_cast<const engine::AudioClip*>(nullptr));
    // The single voice is slot 0 from PlayerDie. A missing clip skips that one sound and lets the
    // rest of the call go on.
    EXPECT_EQ(hero->audioSource()->voiceCount(), 1);
    EXPECT_TRUE(log.Contains("hero: no clip 6 in listAudio (3 clips)"));
    EXPECT_TRUE(log.Contains("no clip 1 in listAudio"));
    EXPECT_TRUE(log.Contains("no clip -1 in listAudio"));
}

TEST_F(GameAudioTest, BossSoundsUseTheirSlotsAndSkillClips) {
    engine::LogCapture log;
    auto* boss = MakePlayer<game::BossSound>("boss", 3);
    // Taken from outside the boss's three slots, so a skill clip can't be mistaken for a slot
    // sound.
    boss->listClipSkillAttack = {clips[5].get(), clips[6].get()};
    boss->HurtSound();
    boss->MeleAttackSound();
    EXPECT_EQ(boss->audioSource()->voiceCount(), 2);
    boss->SkillSound(0, true);
    EXPECT_EQ(boss->audioSource()->clip, clips[5].get());
    EXPECT_TRUE(boss->audioSource()->isPlaying());
    boss->SkillSound(1, false);
    // Two slot sounds, the first skill as the main clip and the second as a one-shot over it: true
    // picks the main clip, false the one-shot.
    EXPECT_EQ(boss->audioSource()->voiceCount(), 4);
    boss->StopSound();
    // There are two skill clips, so index 2 is one past the end. The stop before it makes sure
    // isPlaying can't be true from the earlier skill.
    boss->SkillSound(2, true);
    EXPECT_FALSE(boss->audioSource()->isPlaying());
    EXPECT_TRUE(log.Contains("no clip 2 in listClipSkillAttack"));
}

TEST_F(GameAudioTest, MusicPlaysWhenEnabledIntoTheMusicGroup) {
    MakeController();
    auto* music = MakePlayer<game::MusicPlay>("music", 1);
    EXPECT_TRUE(music->audioSource()->isPlaying());
    EXPECT_TRUE(music->audioSource()->loop);
    EXPECT_EQ(music->audioSource()->outputGroup, engine::AudioMixer::FindGroup(AudioController::kMusicGroup));
    const float headroom = engine::AudioMixer::DecibelsToGain(settings.headroomDb);
    AudioController::musicBGVolume(0.5f);
    // Half volume is -40 dB, a gain of 10^(-40/20) = 0.01, which is then scaled by the mixer's
    // headroom.
    EXPECT_NEAR(music->audioSource()->outputGain(), 0.01f * headroom, 1e-6f);
    AudioController::soundEfxVolume(0.f);
    EXPECT_NEAR(music->audioSource()->outputGain(), 0.01f * headroom, 1e-6f) << "effects volume leaves music alone";

    music->gameObject()->SetActive(false);
    // Disabling drops the voice and doesn't merely pause it.
    EXPECT_EQ(music->audioSource()->voiceCount(), 0);
    music->gameObject()->SetActive(true);
    EXPECT_TRUE(music->audioSource()->isPlaying());

    // Built by hand because MakePlayer sets the clips alone. The play-on-enable flag must also be
    // in place before EndHold wakes the player, or the music would already have started.
    engine::World::Get().BeginHold();
    auto* quiet = engine::GameObject::Create("quiet")->AddComponent<game::MusicPlay>();
    quiet->isPlayOnEnable = false;
    quiet->listAudio = Slots(1);
    engine::World::Get().EndHold();
    EXPECT_FALSE(quiet->audioSource()->isPlaying());
}

TEST_F(GameAudioTest, EffectPlayersGoToTheEffectsGroup) {
    auto* hero = MakePlayer<PlayerSound>("hero");
    EXPECT_EQ(hero->audioSource()->outputGroup, engine::AudioMixer::FindGroup(AudioController::kSoundGroup));
    // Equality alone would also hold for two equal negative numbers, so the index itself is
    // checked too.
    EXPECT_GE(hero->audioSource()->outputGroup, 0);
}
