/*
 * Asks for a rewarded video and routes its outcome to a reward or a message. Without an ad,
 * onNoAds runs before the popup opens and Show returns false.
 */
#include "game/ui/menu/RewardedVideo.h"

#include "engine/platform/Adverts.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

bool RewardedVideo::Show(engine::Object* owner, const Placement& placement, std::function<void()> onReward) {
    if (placement.clickSound) game::AudioController::SoundClickButton();
    if (!engine::Adverts::IsRewardedAvailable()) {
        if (placement.onNoAds) placement.onNoAds();
        PopupController::ShowPopup(Texts::Get("video.no_ads"), PopupTitle{}, OnOk(placement.onNoAdsOk));
        return false;
    }
    engine::Handle<engine::Object> alive(owner);
    // The callback may outlive this call, so it owns copies of the message key and the reward, and
    // checks the owner before anything else.
    engine::Adverts::ShowRewarded([alive, wait = placement.waitMessage, reward = std::move(onReward)](
                                      engine::AdResult result, const std::string&) {
        if (!alive) return;
        if (result == engine::AdResult::Finished) {
            if (reward) reward();
            return;
        }
        PopupController::ShowPopup(Texts::Get(wait));
    });
    return true;
}

}  // namespace GameScripts
