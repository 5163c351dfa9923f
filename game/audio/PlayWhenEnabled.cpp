/*
 * Plays straight on MusicManager's shared source, so SoundPlay's one-shot volume threshold does
 * not apply here.
 */
#include "game/audio/PlayWhenEnabled.h"

#include "game/audio/MusicManager.h"

namespace game {

void PlayWhenEnabled::OnEnable() {
    MusicManager* manager = MusicManager::Instance();
    if (manager && manager->effectSource && audioClip) manager->effectSource->PlayOneShot(*audioClip);
}

}  // namespace game
