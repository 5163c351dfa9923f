#pragma once

namespace GameScripts {

// The one way every interstitial placement shows its advert: when one is ready the game manager is told a
// full-screen advert is showing (so its application pause does not pause the run) and it plays; otherwise the
// advert package starts loading again for the next placement. One at a time: an advert asked for while another
// is on screen follows once that one has closed (given a little while to load), never over it. Nothing waits
// for it either way.
class InterstitialAdvert {
public:
    // How long an advert asked for during another waits, after that one, for the next to be ready.
    static constexpr double kQueueWaitSeconds = 5;

    InterstitialAdvert() = delete;
    // True when an advert was shown now or will follow the one on screen.
    static bool Show();

private:
    // `until`: the real time by which the next advert must be ready; negative while the one before still shows.
    static void ShowAfterOverlay(double until);
    static bool ShowNow();
};

}  // namespace GameScripts
