#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/DateTime.h"
#include "game/ui/menu/PanelPopupBase.h"

namespace GameScripts {

// The daily gift: a gift button with a countdown. When the countdown has run out the gift wobbles; pressing
// it restarts the countdown and opens a panel of chests, the first free and the second behind a rewarded
// video. The countdown is worked out again from the stored time of the last gift whenever the menu loads.
class DailyGiftController : public engine::Component {
public:
    // The gift is ready this long after the last one, whatever the authored delay.
    static constexpr int kReadySeconds = 600;
    static constexpr float kTextRefresh = 1;

    engine::Handle<engine::RectTransform> rtfGif;
    engine::Handle<engine::Button> btDailyGift, btExit;
    engine::Handle<engine::Text> txtTime, txtContent;
    engine::Handle<PanelPopupBase> gojPnlDailyGift;
    std::vector<engine::Handle<engine::Button>> arrBtChest;
    std::vector<engine::Handle<engine::GameObject>> arrGojChestOpen;
    engine::Handle<engine::GameObject> gojWatchAdsIcon;
    int minGemChest1 = 1, maxGemChest1 = 11, minGemChest2 = 5, maxGemChest2 = 16;
    int delayReceiveGift = 900;
    int openChestCount = 0, currentChestOpen = -1;
    bool isShowing = false;

    // Seconds left on the countdown for a gift last taken at `last`, seen at `now`; 0 when it is ready. A
    // clock reading earlier than `last` (moved back) waits the whole delay.
    static float SecondsLeft(DateTime now, DateTime last, int delaySeconds);
    float secondsLeft() const { return _currentDelayReceiverGift; }
    bool isReady() const { return _currentDelayReceiverGift <= 0; }

    void OnClickDailyGift();
    void OnClickOpenChest(int chestIndex);
    void OnClickExit();
    void CompleteMethod(bool completed);
    void OnShow();
    void OnHide();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind();
    void ShowTime();
    void BecomeReady();
    void PayGem(int min, int max);

    float _delayUpdateTime = 0;
    float _currentDelayReceiverGift = 0;
    engine::Tween twnGift;
};

}  // namespace GameScripts
