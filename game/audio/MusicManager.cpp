#include "game/audio/MusicManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioController.h"

namespace game {

MusicManager* MusicManager::Instance() {
    if (!_instance) {
        if (auto* found = engine::World::Get().FindObjectOfType<MusicManager>()) found->Register();
    }
    return _instance.get();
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
    if (_instance && _instance != this) Destroy(gameObject());
    else Register();
}

void MusicManager::OnDestroy() {
    if (_instance == this) _instance.Reset();
}

}  // namespace game
