/*
 * Keeps one shared effect source alive across scenes and changes the tune of the scene's
 * MusicPlay. Registration happens in Awake or, when something asks sooner, in Instance().
 * SwitchMusic does not need a registered manager, as it looks up the MusicPlay itself on each
 * call.
 */
#include "game/audio/MusicManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "game/audio/AudioController.h"
#include "game/audio/MusicPlay.h"

namespace game {

MusicManager* MusicManager::Instance() {
    if (!_instance) {
        if (auto* found = engine::World::Get().FindObjectOfType<MusicManager>()) found->Register();
    }
    return _instance.get();
}

bool MusicManager::SwitchMusic(std::string_view tune) {
    auto* music = engine::World::Get().FindObjectOfType<MusicPlay>();
    if (!music) {
        engine::Log::Warning("No music in this scene to switch to {}", tune);
        return false;
    }
    // A paused tune counts as already playing and is not restarted; the same tune, once stopped,
    // is started again.
    if (music->tune() == tune && music->audioSource() &&
        (music->audioSource()->isPlaying() || music->audioSource()->isPaused())) return false;
    music->PlayTune(tune);
    return true;
}

// Also reached from Instance() before this manager's own Awake, so it sets everything up itself.
void MusicManager::Register() {
    _instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    if (!effectSource) effectSource = GetComponent<engine::AudioSource>();
    if (!effectSource) effectSource = gameObject()->AddComponent<engine::AudioSource>();
    if (effectSource->outputGroup < 0)
        effectSource->outputGroup = engine::AudioMixer::FindGroup(AudioController::kSoundGroup);
}

void MusicManager::Awake() {
    // If Instance() registered this manager earlier, Register runs a second time and keeps the
    // effect source already set.
    if (_instance && _instance != this) Destroy(gameObject());
    else Register();
}

void MusicManager::OnDestroy() {
    if (_instance == this) _instance.Reset();
}

}  // namespace game
