/*
 * Loads the shipped audio content once for the whole suite and checks the result as data: names
 * resolve, levels and tempos stay in range, and two effects have the intended pitch. Warnings
 * raised during loading are gathered in a static list that the first test examines. The tests only
 * read the shared libraries, so they don't depend on one another's order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioJson.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SongPattern.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"
#include "game/audio/AudioController.h"
#include "game/audio/PlayerSound.h"
#include "game/audio/SoundSets.h"

namespace {

// Estimates pitch by counting upward zero crossings and dividing by the window's length. One
// crossing more or less shifts a 0.05 s window by 20 Hz, so short windows need a wide tolerance.
// The window must lie inside the clip, and to must be later than from.
float CrossingHz(const engine::AudioClip& c, float from, float to) {
    const auto& s = c.samples();
    const auto a = static_cast<size_t>(from * static_cast<float>(c.sampleRate()));
    const auto b = static_cast<size_t>(to * static_cast<float>(c.sampleRate()));
    int n = 0;
    for (size_t i = a + 1; i < b; ++i) n += s[i - 1] < 0.f && s[i] >= 0.f ? 1 : 0;
    return static_cast<float>(n) / (to - from);
}

}  // namespace

// The game's own sounds, synthesised from content/audio as at start-up.
class AudioContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Listens just while the content loads: added before Start so that nothing is missed, and
        // removed afterwards so that warnings from the tests don't count.
        const int id = engine::Log::AddListener([](engine::Log::Level level, std::string_view line) {
            if (level >= engine::Log::Level::Warning) complaints().emplace_back(line);
        });
        engine::AudioSystem::Start("content/audio");
        game::SoundSets::Load("content/audio/sound_sets.json");
        engine::Log::RemoveListener(id);
    }
    static void TearDownTestSuite() {
        game::SoundSets::Clear();
        engine::AudioSystem::Shutdown();
    }
    static std::vector<std::string>& complaints() {
        static std::vector<std::string> lines;
        return lines;
    }
};

TEST_F(AudioContent, LoadsWithoutAComplaintAndExposesBothVolumeParameters) {
    // The message is built on failure alone, when the list has a first entry to show.
    EXPECT_TRUE(complaints().empty()) << complaints().front();
    float db = 1.f;
    EXPECT_TRUE(engine::AudioMixer::GetFloat(game::AudioController::kSoundEfxParameter, db));
    EXPECT_TRUE(engine::AudioMixer::GetFloat(game::AudioController::kMusicBGParameter, db));
    EXPECT_GE(engine::AudioMixer::FindGroup(game::AudioController::kSoundGroup), 0);
    EXPECT_GE(engine::AudioMixer::FindGroup(game::AudioController::kMusicGroup), 0);
}

TEST_F(AudioContent, EverySoundSetResolvesAndTheHeroHasAllItsSlots) {
    // The hero's clips are picked by slot number, so the list must be exactly as long as the slot
    // enumeration.
    EXPECT_EQ(game::SoundSets::Clips("PlayerSound").size(), static_cast<size_t>(game::PlayerSound::SlotCount));
    EXPECT_EQ(game::SoundSets::Clips("PlayerSound", "clipBaseAttack").size(), 3u);
    EXPECT_EQ(game::SoundSets::Clips("AudioController")[0]->name(), "ui_click");
    for (const auto& owner : game::SoundSets::Owners())
        for (const char* list : {"listAudio", "clipBaseAttack", "listClipSkillAttack"})
            for (const auto& name : game::SoundSets::Names(owner, list))
                EXPECT_TRUE(engine::AudioLibrary::Contains(name)) << owner << "." << list << ": " << name;
    for (const char* music : {"music_menu", "music_stage", "music_boss", "music_bonus"})
        EXPECT_TRUE(engine::AudioLibrary::Contains(music)) << music;
}

TEST_F(AudioContent, NoClipIsSilentOrAboveItsPeak) {
    // Clips are kept as 16-bit, as the device hears them: the peak is the step nearest the authored one.
    const float peak = std::round(engine::AudioSystem::settings().clipPeak * 32767.f) / 32767.f;
    for (const auto& name : engine::AudioLibrary::Names()) {
        const auto* clip = engine::AudioLibrary::Find(name);
        EXPECT_GT(engine::Synth::Peak(clip->samples()), 0.3f) << name;
        EXPECT_LE(engine::Synth::Peak(clip->samples()), peak + 1e-6f) << name;
    }
}

TEST_F(AudioContent, TunesKeepToTheirTempoRangeAndTheBossIsTheFastest) {
    float boss = 0, fastestOther = 0;
    for (const auto& file : engine::AudioLibrary::Files("content/audio", "loops")) {
        const std::string name = file.stem().string();
        // Searching from position 0 makes this a prefix test, so other loops in the folder are
        // passed over.
        if (name.rfind("music_", 0) != 0) continue;
        const auto song = engine::SongPattern::FromJson(engine::AudioJson::ReadFile(file.string()), name, 0.8f);
        EXPECT_GE(song.bpm, 90.f) << name;
        EXPECT_LE(song.bpm, 140.f) << name;
        EXPECT_EQ(song.tracks.size(), 3u) << name << ": bass, lead and drums";
        if (name == "music_boss") boss = song.bpm;
        else fastestOther = std::max(fastestOther, song.bpm);
    }
    // Strictly greater, so a tie with another tune fails.
    EXPECT_GT(boss, fastestOther);
}

// The two coin windows leave out 0.055 to 0.08 s, where the note changes. The 40 Hz tolerance
// allows two miscounted crossings in the first window. For the jump, pitch near the end must be
// more than one and a half times that at the start.
TEST_F(AudioContent, TheCoinPingsEThenBAndTheJumpRises) {
    const auto* coin = engine::AudioLibrary::Find("hero_coin");
    EXPECT_NEAR(CrossingHz(*coin, 0.005f, 0.055f), 1318.5f, 40.f);
    EXPECT_NEAR(CrossingHz(*coin, 0.08f, 0.2f), 1975.5f, 40.f);
    const auto* jump = engine::AudioLibrary::Find("hero_jump");
    EXPECT_NEAR(jump->length(), 0.12f, 0.005f);
    EXPECT_LT(CrossingHz(*jump, 0.f, 0.04f) * 1.5f, CrossingHz(*jump, 0.06f, 0.1f));
}
