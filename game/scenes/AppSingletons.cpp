/*
 * Creates the game manager, audio controller and music manager, each only when its singleton is
 * missing, then calls for the popup controller.
 */
#include "game/scenes/AppSingletons.h"

#include "engine/core/GameObject.h"
#include "game/audio/AudioController.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundPlay.h"
#include "game/audio/SoundSets.h"
#include "game/run/GameManager.h"
#include "game/ui/menu/PopupController.h"

namespace game {

void AppSingletons::Build() {
    if (!GameScripts::GameManager::instance) engine::GameObject::Create("GameManager")->AddComponent<GameScripts::GameManager>();
    if (!AudioController::instance()) {
        auto* go = engine::GameObject::Create("AudioController");
        // The click player sits on the audio controller's own object, so the two live equally
        // long, and it gets its clips before the controller is given it.
        auto* click = go->AddComponent<SoundPlay>();
        click->listAudio = SoundSets::Clips("AudioController");
        go->AddComponent<AudioController>()->soundPlay = click;
    }
    if (!MusicManager::Instance()) engine::GameObject::Create("MusicManager")->AddComponent<MusicManager>();
    GameScripts::PopupController::Create();
}

}  // namespace game
