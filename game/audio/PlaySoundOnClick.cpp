#include "game/audio/PlaySoundOnClick.h"

#include "engine/core/GameObject.h"
#include "game/audio/MusicManager.h"

namespace game {

void PlaySoundOnClick::Start() {
    m_Button = GetComponent<engine::Button>();
    if (m_Button) _listener = m_Button->onClick.AddListener([this] { Play(); });
}

void PlaySoundOnClick::OnDestroy() {
    // The button may outlive this component; it must not call back into it.
    if (m_Button) m_Button->onClick.RemoveListener(_listener);
}

void PlaySoundOnClick::Play() const {
    MusicManager* manager = MusicManager::Instance();
    if (manager && manager->effectSource && sound) manager->effectSource->PlayOneShot(*sound);
}

}  // namespace game
