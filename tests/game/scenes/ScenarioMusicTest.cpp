// Every scene plays its tune through the music player, at the stored music volume, held by the pause.
#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Adverts.h"
#include "game/audio/AudioController.h"
#include "game/audio/MusicManager.h"
#include "game/audio/MusicPlay.h"
#include "game/run/InterstitialAdvert.h"
#include "game/ui/ingame/PanelPause.h"
#include "tests/game/scenes/ScenarioFixture.h"

using namespace scenario_test;

namespace {

// Reads the music through the live world on each call, so a check sees the state after the frames
// the test has just run.
class ScenarioMusicTest : public ScenarioTest {
protected:
    static game::MusicPlay* music() { return engine::World::Get().FindObjectOfType<game::MusicPlay>(); }
    // Gives an empty string when there is no player, no source, no clip, or a source that is not
    // playing. A paused tune therefore reads as empty too, and the pause test tells the two apart
    // with isPaused().
    static std::string ClipPlaying() {
        game::MusicPlay* m = music();
        engine::AudioSource* source = m ? m->audioSource() : nullptr;
        return source && source->isPlaying() && source->clip ? source->clip->name() : std::string();
    }
};

TEST_F(ScenarioMusicTest, TheMenuPlaysItsTune) {
    ASSERT_TRUE(BootMenu());
    Seconds(0.5f);
    EXPECT_EQ(ClipPlaying(), "music_menu");
}

TEST_F(ScenarioMusicTest, TheStagePlaysItsTuneIntoTheMusicGroup) {
    std::set<std::string> heard;
    // Hooked up before the boot so that the frames of the boot count as well. A tune heard for a
    // single frame stays in the set, which a look at the end alone would miss.
    onFrame = [&] {
        if (std::string clip = ClipPlaying(); !clip.empty()) heard.insert(clip);
    };
    ASSERT_TRUE(Boot());
    Seconds(1);
    EXPECT_EQ(heard, (std::set<std::string>{"music_stage"})) << "the stage's tune only";
    EXPECT_EQ(ClipPlaying(), "music_stage");
    EXPECT_TRUE(music()->audioSource()->loop);
    EXPECT_EQ(music()->audioSource()->outputGroup,
              engine::AudioMixer::FindGroup(game::AudioController::kMusicGroup));
}

TEST_F(ScenarioMusicTest, OnTheWayIntoARunTheMenusTuneGivesWayToTheStages) {
    std::set<std::string> heard;
    onFrame = [&] {
        if (std::string clip = ClipPlaying(); !clip.empty()) heard.insert(clip);
    };
    // The set keeps no order; that the stage's tune comes last is shown by the ClipPlaying() check
    // after it.
    ASSERT_TRUE(BootThroughMenu());
    Seconds(1);
    EXPECT_EQ(heard, (std::set<std::string>{"music_menu", "music_stage"})) << "the menu's tune, then the stage's";
    EXPECT_EQ(ClipPlaying(), "music_stage");
}

TEST_F(ScenarioMusicTest, TheStoredMusicVolumeSetsTheMusicGroupAndTheSoundVolumeDoesNot) {
    // Stored before the boot, so the launch itself has to bring the volumes to the mixer.
    Store([] {
        GameScripts::PlayerPrefManager::SetMusicVolume(0.5f);
        GameScripts::PlayerPrefManager::SetSoundVolume(0.25f);
    });
    ASSERT_TRUE(Boot());
    float db = 0;
    ASSERT_TRUE(engine::AudioMixer::GetFloat(game::AudioController::kMusicBGParameter, db));
    EXPECT_FLOAT_EQ(db, -40.f);
    // Decibels turn into a gain as 10^(dB/20): -40 dB gives 10^-2 = 0.01. Had the sound volume's
    // -60 dB been applied, the gain would be 0.001 before the headroom, a tenth of what is
    // expected.
    const float minus40Db = 0.01f;
    EXPECT_NEAR(music()->audioSource()->outputGain(), minus40Db * engine::AudioMixer::headroomGain(), 1e-6f)
        << "the music follows the music volume, not the sound volume's -60 dB";
}

TEST_F(ScenarioMusicTest, ThePauseHoldsTheMusicAndResumingCarriesOn) {
    ASSERT_TRUE(Boot());
    ASSERT_EQ(ClipPlaying(), "music_stage");
    Touch(hud().btPause);
    Frame(2);
    EXPECT_TRUE(music()->audioSource()->isPaused());
    // The clip is still on the source, but a paused source does not count as playing, so the name
    // reads empty until the resume.
    EXPECT_EQ(ClipPlaying(), "");
    Seconds(1);
    EXPECT_TRUE(music()->audioSource()->isPaused()) << "held while the pause shows";
    auto* pause = engine::World::Get().FindObjectOfType<GameScripts::PanelPause>();
    ASSERT_NE(pause, nullptr);
    Touch(pause->btResume);
    Seconds(1.1f);  // the panel slides away before the game goes on
    EXPECT_EQ(ClipPlaying(), "music_stage");
}

TEST_F(ScenarioMusicTest, AFullScreenAdvertHoldsTheGamesSoundAndItsCloseLetsItCarryOn) {
    ASSERT_TRUE(Boot({"--ads=available"}));
    Seconds(3);  // the adverts load
    ASSERT_TRUE(engine::Adverts::IsInterstitialAvailable());
    // Kept across the advert so that the last checks look at this very source and not at one
    // started afresh.
    engine::AudioSource* tune = music()->audioSource();
    ASSERT_TRUE(tune->isSounding());
    ASSERT_TRUE(GameScripts::InterstitialAdvert::Show());
    Frame(2);
    ASSERT_TRUE(engine::Adverts::overlay().has_value());
    // The hold sits on the device, not on the source.
    EXPECT_TRUE(engine::AudioDevice::IsHeld());
    EXPECT_FALSE(tune->isSounding()) << "the tune must not play under the advert";
    Seconds(1);
    EXPECT_FALSE(tune->isSounding());
    engine::Adverts::CloseOverlay();
    Frame(2);
    EXPECT_FALSE(engine::AudioDevice::IsHeld());
    EXPECT_TRUE(tune->isSounding()) << "the same voice carries on where it was held";
    EXPECT_EQ(ClipPlaying(), "music_stage");
}

// Two holds meet here: the tune's own pause and the advert's hold on the device. Closing the
// advert lifts the second, so the tune stays silent until its own Resume().
TEST_F(ScenarioMusicTest, ATunePausedBeforeTheAdvertStaysPausedAfterIt) {
    ASSERT_TRUE(Boot({"--ads=available"}));
    Seconds(3);
    engine::AudioSource* tune = music()->audioSource();
    tune->Pause();
    ASSERT_TRUE(GameScripts::InterstitialAdvert::Show());
    Frame(2);
    ASSERT_TRUE(engine::Adverts::overlay().has_value());
    engine::Adverts::CloseOverlay();
    Frame(2);
    EXPECT_FALSE(tune->isSounding()) << "the advert's close resumes only what it held";
    tune->Resume();
    EXPECT_TRUE(tune->isSounding());
}

TEST_F(ScenarioMusicTest, SwitchingTheTuneChangesWhatTheStagePlaysAndTheSameTuneDoesNotRestartIt) {
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(game::MusicManager::SwitchMusic("MusicBoss"));
    // Read with no frame in between: the switch must have taken effect when the call returns. The
    // result tells whether the tune changed, so asking for the boss tune again gives false.
    EXPECT_EQ(ClipPlaying(), "music_boss");
    EXPECT_FALSE(game::MusicManager::SwitchMusic("MusicBoss"));
    EXPECT_TRUE(game::MusicManager::SwitchMusic("MusicBonus"));
    EXPECT_EQ(ClipPlaying(), "music_bonus");
    EXPECT_TRUE(game::MusicManager::SwitchMusic("MusicStage"));
    EXPECT_EQ(ClipPlaying(), "music_stage");
}

}  // namespace
