/*
 * Passes the run's advert calls on to the platform's adverts and the interstitial; gameId goes to
 * the log only.
 */
#include "game/run/VideoAdvertService.h"

#include "engine/core/Log.h"
#include "engine/platform/Adverts.h"
#include "game/run/InterstitialAdvert.h"

namespace GameScripts {

void VideoAdvertService::Initialize(const std::string& gameId) {
    engine::Log::Info("Video advert service started for game {}", gameId);
    engine::Adverts::Initialize();
}

void VideoAdvertService::ShowDefaultAdvert() { InterstitialAdvert::Show(); }

}  // namespace GameScripts
