#pragma once
#include <string>

#include "game/progress/DateTime.h"

namespace GameScripts {

// Settings of the run's video advert: the game identifier the video advert service starts with, and
// the day from which the date-gated advert may show. The app may replace the defaults at start-up.
struct AdvertSettings {
    std::string videoAdvertGameId = "fivefold-run-video";
    DateTime advertStartDay = DefaultStartDay();

    static DateTime DefaultStartDay();  // 2020-06-19
    static const AdvertSettings& Current();
    static void Use(AdvertSettings settings);
};

}  // namespace GameScripts
