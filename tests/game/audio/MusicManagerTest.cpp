/*
 * Covers sounds that go through one shared effect source, owned by the music manager, instead of a
 * player of their own. Enabling a panel or pressing a button adds a voice to that source, and
 * without a manager the panel's request does nothing. The fixture's clips last 20 seconds, so
 * voices pile up and their count tells how many sounds were started.
 */
#include "GameAudioFixture.h"
#include "game/audio/MusicManager.h"
#include "game/audio/PlayWhenEnabled.h"
#include "game/audio/PlaySoundOnClick.h"

using game::MusicManager;
using gameaudio::GameAudioTest;

TEST_F(GameAudioTest, TheFirstMusicManagerIsKeptAndALaterOneGoes) {
    auto* first = engine::GameObject::Create("MusicManager")->AddComponent<MusicManager>();
    EXPECT_EQ(MusicManager::Instance(), first);
    ASSERT_NE(first->effectSource, nullptr);
    EXPECT_EQ(first->effectSource->outputGroup, engine::AudioMixer::FindGroup(game::AudioController::kSoundGroup));
    EXPECT_EQ(first->gameObject()->scene(), engine::World::Get().persistentScene());
    // Held by handle, since the object is destroyed in the next frame and must still be testable.
    engine::Handle<engine::GameObject> later = engine::GameObject::Create("MusicManager");
    later->AddComponent<MusicManager>();
    engine::World::Get().Frame(1.f / 60.f);
    EXPECT_FALSE(later);
    EXPECT_EQ(MusicManager::Instance(), first);
}

TEST_F(GameAudioTest, PlayWhenEnabledSoundsOnTheSharedSourceEachTimeItIsEnabled) {
    auto* panel = engine::GameObject::Create("panel")->AddComponent<game::PlayWhenEnabled>();
    panel->audioClip = clips[0].get();
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);  // no manager yet: nothing to play on
    EXPECT_EQ(engine::AudioDevice::ActiveVoiceCount(), 0);

    auto* manager = engine::GameObject::Create("MusicManager")->AddComponent<MusicManager>();
    // The voice from the first pass is still sounding in the second, so the count equals the pass
    // number.
    for (int i = 1; i <= 2; ++i) {
        panel->gameObject()->SetActive(false);
        panel->gameObject()->SetActive(true);
        EXPECT_EQ(manager->effectSource->voiceCount(), i);
    }
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(manager->effectSource->voiceCount(), 2) << "the shared source plays on when the panel goes";
}

TEST_F(GameAudioTest, AButtonWithPlaySoundOnClickSoundsAtEveryPressUntilTheComponentGoes) {
    auto* manager = engine::GameObject::Create("MusicManager")->AddComponent<MusicManager>();
    engine::GameObject* go = engine::GameObject::Create("button");
    auto* button = go->AddComponent<engine::Button>();
    auto* click = go->AddComponent<game::PlaySoundOnClick>();
    click->sound = clips[0].get();
    // Lets the new components start before the first press.
    engine::World::Get().Frame(1.f / 60.f);
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(manager->effectSource->voiceCount(), 2);
    engine::Object::Destroy(click);
    // The destroy is carried out in this frame and takes the listener off the button. The third
    // press then finds nobody, and the count stays at the two earlier voices.
    engine::World::Get().Frame(1.f / 60.f);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    button->onClick.Invoke();
    EXPECT_EQ(manager->effectSource->voiceCount(), 2);
}
