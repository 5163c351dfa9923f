#pragma once
#include <string>

namespace GameScripts {

// The simple video advert service of the run: started with the game's identifier when a run begins,
// and asked for its default advert when a run is left past the advert start day. It plays through the
// platform's advert package as a full-screen interstitial.
class VideoAdvertService {
public:
    VideoAdvertService() = delete;
    static void Initialize(const std::string& gameId);
    // Shows the default advert when one is ready; otherwise starts loading one for next time.
    static void ShowDefaultAdvert();
};

}  // namespace GameScripts
