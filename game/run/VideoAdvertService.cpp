#include "game/run/VideoAdvertService.h"

#include "engine/core/Log.h"
#include "engine/platform/Adverts.h"
#include "game/run/GameManager.h"

namespace GameScripts {

void VideoAdvertService::Initialize(const std::string& gameId) {
    engine::Log::Info("Video advert service started for game {}", gameId);
    engine::Adverts::Initialize();
}

void VideoAdvertService::ShowDefaultAdvert() {
    if (!engine::Adverts::IsInterstitialAvailable()) {
        engine::Adverts::Initialize();
        return;
    }
    // Its full-screen pause is the advert's, not the player's: the in-game display must not open the pause panel.
    if (GameManager::instance) GameManager::instance->isAdShowing = true;
    engine::Adverts::ShowInterstitial();
}

}  // namespace GameScripts
