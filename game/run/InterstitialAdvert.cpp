/*
 * Shows an interstitial at once, or polls through main-thread posts until the one on screen has
 * closed.
 */
#include "game/run/InterstitialAdvert.h"

#include "engine/core/Time.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/MainThread.h"
#include "game/run/GameManager.h"

namespace GameScripts {

bool InterstitialAdvert::Show() {
    if (!engine::Adverts::overlay()) return ShowNow();
    engine::MainThread::Post([] { ShowAfterOverlay(-1); });
    return true;
}

void InterstitialAdvert::ShowAfterOverlay(double until) {
    // While an advert is up the deadline stays unset (-1), so the wait of 5 s begins only after it
    // closes.
    if (engine::Adverts::overlay()) return engine::MainThread::Post([] { ShowAfterOverlay(-1); });
    if (until < 0) until = engine::Time::unscaledTime + kQueueWaitSeconds;
    // Posts itself again until an advert is ready or the deadline passes; ShowNow then settles
    // either outcome.
    if (!engine::Adverts::IsInterstitialAvailable() && engine::Time::unscaledTime < until)
        return engine::MainThread::Post([until] { ShowAfterOverlay(until); });
    ShowNow();
}

bool InterstitialAdvert::ShowNow() {
    if (!engine::Adverts::IsInterstitialAvailable()) {
        // Nothing is ready, so loading is started for a later placement.
        engine::Adverts::Initialize();
        return false;
    }
    // Its full-screen pause is the advert's, not the player's: the in-game display must not open the pause panel.
    if (GameManager::instance) GameManager::instance->isAdShowing = true;
    engine::Adverts::ShowInterstitial();
    return true;
}

}  // namespace GameScripts
