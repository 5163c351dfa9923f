/*
 * Follows the two volumes from setter or stored preference to the mixer, and the click from the
 * static call to a voice on the controller's player. The volumes are static and exist without a
 * controller, but reach the mixer once one has started. The fixture puts them back to full after a
 * test, so values don't leak into the next.
 */
#include "GameAudioFixture.h"
#include "game/progress/PlayerPrefManager.h"

using game::AudioController;
using gameaudio::GameAudioTest;
using Prefs = GameScripts::PlayerPrefManager;

// The level is 80 * (volume - 1) with the volume held to 0..1: 0.25 gives -60, 1.5 counts as 1 and
// gives 0, and -1 counts as 0 and gives -80.
TEST(AudioControllerVolume, MapsLinearlyOntoMinus80To0Decibels) {
    struct Case {
        float volume, db;
    };
    for (const Case& c : {Case{1.f, 0.f}, Case{0.5f, -40.f}, Case{0.f, -80.f}, Case{0.25f, -60.f}, Case{1.5f, 0.f},
                          Case{-1.f, -80.f}})
        EXPECT_FLOAT_EQ(AudioController::VolumeToDecibels(c.volume), c.db) << c.volume;
}

TEST_F(GameAudioTest, VolumeSettersDriveTheirOwnMixerParameterOnceAControllerExists) {
    MakeController();
    AudioController::musicBGVolume(0.5f);
    EXPECT_EQ(Db("VolumeMusicBG"), -40.f);
    EXPECT_EQ(Db("VolumeSoundEfx"), 0.f);
    AudioController::soundEfxVolume(0.25f);
    EXPECT_EQ(Db("VolumeSoundEfx"), -60.f);
    EXPECT_EQ(Db("VolumeMusicBG"), -40.f);
    // The setter clamps what it stores too, so reading it back gives 1 and not 3.
    AudioController::soundEfxVolume(3.f);
    EXPECT_EQ(AudioController::soundEfxVolume(), 1.f);
    EXPECT_EQ(Db("VolumeSoundEfx"), 0.f);
}

TEST_F(GameAudioTest, WithoutAControllerSettersOnlyStoreAndTheClickIsSilent) {
    AudioController::musicBGVolume(0.5f);
    AudioController::soundEfxVolume(0.2f);
    EXPECT_EQ(AudioController::musicBGVolume(), 0.5f);
    EXPECT_EQ(AudioController::soundEfxVolume(), 0.2f);
    // 0 dB is the level the mixer was configured with, so neither setter has reached it.
    EXPECT_EQ(Db("VolumeMusicBG"), 0.f);
    EXPECT_EQ(Db("VolumeSoundEfx"), 0.f);
    AudioController::SoundClickButton();
    AudioController::PauseAudio(true);
    EXPECT_EQ(engine::AudioDevice::ActiveVoiceCount(), 0);
}

TEST_F(GameAudioTest, StartLoadsBothStoredVolumesAndAppliesThem) {
    // Stored before the controller is made, because the preferences are read when it starts.
    Prefs::SetSoundVolume(0.25f);
    Prefs::SetMusicVolume(0.5f);
    MakeController();
    EXPECT_FLOAT_EQ(AudioController::soundEfxVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioController::musicBGVolume(), 0.5f);
    EXPECT_EQ(Db("VolumeSoundEfx"), -60.f);
    EXPECT_EQ(Db("VolumeMusicBG"), -40.f);
}

TEST_F(GameAudioTest, AFreshStoreStartsAtFullVolume) {
    AudioController::soundEfxVolume(0.3f);  // left over from before; the store wins at start
    MakeController();
    EXPECT_EQ(AudioController::soundEfxVolume(), 1.f);
    EXPECT_EQ(AudioController::musicBGVolume(), 1.f);
    EXPECT_EQ(Db("VolumeSoundEfx"), 0.f);
}

TEST_F(GameAudioTest, ASecondControllerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    AudioController* first = MakeController();
    // A handle turns false once its object is destroyed, so it can be tested after the frame; a
    // raw pointer could not.
    engine::Handle<engine::GameObject> second = engine::GameObject::Create("Copy");
    second->AddComponent<game::SoundPlay>();
    second->AddComponent<AudioController>();
    // The copy is still there at this point, yet it hasn't taken the first one's place; it goes
    // during the next frame.
    EXPECT_EQ(AudioController::instance(), first);
    engine::World::Get().Frame(1.f / 60.f);
    EXPECT_FALSE(second) << "the copy is gone";
    EXPECT_EQ(AudioController::instance(), first);
    EXPECT_EQ(first->gameObject()->scene(), engine::World::Get().persistentScene());
    engine::Object::Destroy(first->gameObject());
    engine::World::Get().Frame(1.f / 60.f);
    EXPECT_EQ(AudioController::instance(), nullptr);
}

TEST_F(GameAudioTest, TheClickPlaysOnTheControllersPlayerUnlessSoundIsAtOrBelowFivePercent) {
    AudioController* c = MakeController();
    ASSERT_NE(c->soundPlay, nullptr);
    AudioController::SoundClickButton();
    EXPECT_EQ(c->soundPlay->audioSource()->voiceCount(), 1);
    // Clears the first click's voice, so that a count of 0 below means the second click made no
    // sound. The limit itself, 0.05, is already silent.
    c->soundPlay->StopSound();
    AudioController::soundEfxVolume(0.05f);
    AudioController::SoundClickButton();
    EXPECT_EQ(c->soundPlay->audioSource()->voiceCount(), 0);
}

// Here the controller comes first and the clip list is filled last, so the player can't be looked
// up at the moment the controller is added.
TEST_F(GameAudioTest, ControllerAddedBeforeItsPlayerStillFindsTheClick) {
    engine::GameObject* go = engine::GameObject::Create("AudioController");
    go->AddComponent<AudioController>();
    go->AddComponent<game::SoundPlay>()->listAudio = Slots(1);
    engine::World::Get().Frame(1.f / 60.f);
    AudioController::SoundClickButton();
    EXPECT_EQ(engine::AudioDevice::ActiveVoiceCount(), 1);
}
