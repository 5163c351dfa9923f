#include "game/run/VideoAdvertService.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/MainThread.h"
#include "game/run/GameManager.h"

namespace GameScripts {

void VideoAdvertService::Initialize(const std::string& gameId) {
    engine::Log::Info("Video advert service started for game {}", gameId);
    engine::Adverts::Initialize();
}

void VideoAdvertService::ShowDefaultAdvert() { ShowInterstitial(); }

void VideoAdvertService::ShowInterstitial() {
    // One full-screen advert at a time: this one follows once the one on screen has closed.
    if (engine::Adverts::overlay()) return engine::MainThread::Post([] { ShowAfterOverlay(-1); });
    ShowNow();
}

void VideoAdvertService::ShowAfterOverlay(double until) {
    if (engine::Adverts::overlay()) return engine::MainThread::Post([] { ShowAfterOverlay(-1); });
    // The one before has closed: give the next a little while to load.
    if (until < 0) until = engine::Time::unscaledTime + kQueueWaitSeconds;
    if (!engine::Adverts::IsInterstitialAvailable() && engine::Time::unscaledTime < until)
        return engine::MainThread::Post([until] { ShowAfterOverlay(until); });
    ShowNow();
}

void VideoAdvertService::ShowNow() {
    if (!engine::Adverts::IsInterstitialAvailable()) {
        engine::Adverts::Initialize();
        return;
    }
    // Its full-screen pause is the advert's, not the player's: the in-game display must not open the pause panel.
    if (GameManager::instance) GameManager::instance->isAdShowing = true;
    engine::Adverts::ShowInterstitial();
}

}  // namespace GameScripts
