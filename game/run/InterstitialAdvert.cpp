#include "game/run/InterstitialAdvert.h"

#include "engine/platform/Adverts.h"
#include "game/run/GameManager.h"

namespace GameScripts {

bool InterstitialAdvert::Show() {
    if (!engine::Adverts::IsInterstitialAvailable()) {
        engine::Adverts::Initialize();
        return false;
    }
    if (GameManager::instance) GameManager::instance->isAdShowing = true;
    engine::Adverts::ShowInterstitial();
    return true;
}

}  // namespace GameScripts
