#pragma once

namespace GameScripts {

// The one way every interstitial placement shows its advert: when one is ready the game manager is told a
// full-screen advert is showing (so its application pause does not pause the run) and it plays; otherwise the
// advert package starts loading again for the next placement. Nothing waits for it either way.
class InterstitialAdvert {
public:
    InterstitialAdvert() = delete;
    // True when an advert was shown.
    static bool Show();
};

}  // namespace GameScripts
