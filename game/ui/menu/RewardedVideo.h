#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace GameScripts {

// The one way every rewarded placement asks for a video: the click sound, "No ads available !" when none is
// ready, and when the video ends a reward only if it was watched to the end, else the placement's wait message.
// The result may come frames later: `owner` is the object the reward belongs to (a panel), and when it has gone
// by then nothing is granted and nothing is shown.
class RewardedVideo {
public:
    struct Placement {
        bool clickSound = true;           // every placement but the daily gift's chest
        std::string waitMessage = "video.wait_reward";  // the key of the message
        std::function<void()> onNoAds;    // beside the message (the rebirth countdown pauses)
        std::function<void()> onNoAdsOk;  // the message's OK (the rebirth countdown resumes)
    };

    // Returns true when a video was shown; `onReward` runs only if it is watched to the end.
    static bool Show(engine::Object* owner, const Placement& placement, std::function<void()> onReward);
};

}  // namespace GameScripts
