#pragma once
#include <string>

namespace GameScripts {

// The full-screen adverts of the run: the simple video advert service, started with the game's identifier
// when a run begins and asked for its default advert when a run is left past the advert start day, and the
// interstitials of the run's panels. Both play through the platform's advert package as interstitials, one at
// a time: one asked for while another is on screen waits for it to close.
class VideoAdvertService {
public:
    // How long an advert asked for during another waits, after that one, for the next to be ready.
    static constexpr double kQueueWaitSeconds = 5;

    VideoAdvertService() = delete;
    static void Initialize(const std::string& gameId);
    // Shows the default advert when one is ready; otherwise starts loading one for next time.
    static void ShowDefaultAdvert();
    // An interstitial placement: shown when one is ready (marked as the advert's own pause), else the package
    // starts loading one; the game goes on at once either way.
    static void ShowInterstitial();

private:
    // `until`: the real time by which the next advert must be ready; negative while the one before still shows.
    static void ShowAfterOverlay(double until);
    static void ShowNow();
};

}  // namespace GameScripts
