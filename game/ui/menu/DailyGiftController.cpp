/*
 * Runs the gift countdown and the chest panel behind it. Start works out the remaining seconds
 * from the stored time and Update counts them down until BecomeReady unlocks the button. A press
 * stores the new time, restarts the countdown and opens the panel, where openChestCount decides
 * whether a chest is free or needs a video. Chest buttons and opened-chest pictures are matched by
 * index.
 */
#include "game/ui/menu/DailyGiftController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameConstant.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PopupController.h"
#include "game/ui/menu/RewardPayout.h"
#include "game/ui/menu/RewardedVideo.h"

namespace GameScripts {

namespace {
constexpr float kWobbleFrom = -20, kWobblePunch = 40, kWobbleTime = 0.8f;
constexpr int kWobbleVibrato = 3;
}  // namespace

float DailyGiftController::SecondsLeft(DateTime now, DateTime last, int delaySeconds) {
    // With a delay of 900, 100 seconds since the last gift leaves 800 and 599 leaves 301, but from
    // 600 on the result is 0. A stored time later than `now` gives the full 900.
    if (now < last) return static_cast<float>(delaySeconds);
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - last).count();
    if (elapsed >= kReadySeconds) return 0;
    // A delay authored below the ready rule would leave nothing to count down: ready at once.
    return static_cast<float>(std::max<int64_t>(0, delaySeconds - elapsed));
}

// DailyRewardsLayout sets the buttons, chests and delay after adding this component, so they are
// first read here.
void DailyGiftController::Start() {
    Bind();
    _currentDelayReceiverGift =
        SecondsLeft(PlayerPrefManager::Now(), PlayerPrefManager::GetLastReceivedGift(), delayReceiveGift);
    if (isReady()) BecomeReady();
    else {
        ShowTime();
        if (btDailyGift) btDailyGift->interactable = false;
    }
}

void DailyGiftController::Bind() {
    // The listeners hold a handle and test it, because the chest and exit buttons sit on another
    // canvas and may outlive this component.
    engine::Handle<DailyGiftController> self(this);
    if (btDailyGift) btDailyGift->onClick.AddListener([self] {
        if (self) self->OnClickDailyGift();
    });
    if (btExit) btExit->onClick.AddListener([self] {
        if (self) self->OnClickExit();
    });
    for (size_t i = 0; i < arrBtChest.size(); ++i)
        if (arrBtChest[i]) arrBtChest[i]->onClick.AddListener([self, i] {
            if (self) self->OnClickOpenChest(static_cast<int>(i));
        });
}

void DailyGiftController::Update() {
    // The Back key closes the chest panel through the popup stack; follow it.
    if (gojPnlDailyGift) isShowing = gojPnlDailyGift->isShowing();
    // Zero means ready, so BecomeReady runs once as the countdown crosses it and not again on
    // later frames.
    if (_currentDelayReceiverGift <= 0) return;
    _currentDelayReceiverGift -= engine::Time::deltaTime;
    if (_currentDelayReceiverGift <= 0) return BecomeReady();
    // The countdown moves each frame, but the label is rewritten only about once a second.
    if ((_delayUpdateTime -= engine::Time::deltaTime) <= 0) ShowTime();
}

// The wobble loops without end, so it has to be stopped here.
void DailyGiftController::OnDestroy() { twnGift.Kill(); }

void DailyGiftController::ShowTime() {
    _delayUpdateTime = kTextRefresh;
    if (txtTime) txtTime->text = GameConstant::ConvertTime(std::max(_currentDelayReceiverGift, 0.f));
}

void DailyGiftController::BecomeReady() {
    _currentDelayReceiverGift = 0;
    if (txtTime) txtTime->text = "00:00";
    if (btDailyGift) btDailyGift->interactable = true;
    if (!rtfGif) return;
    // A wobble still running is stopped before the tilt is set, otherwise two tweens would turn
    // the same picture.
    twnGift.Kill();
    rtfGif->transform().SetLocalRotation(kWobbleFrom);
    twnGift = engine::Tween::PunchRotation(rtfGif->transform(), kWobblePunch, kWobbleTime, kWobbleVibrato, 1)
                  .SetLoops(-1, engine::LoopType::Yoyo);
}

void DailyGiftController::OnClickDailyGift() {
    if (!isReady()) return;
    game::AudioController::SoundClickButton();
    // Stored before the panel opens, so leaving without touching a chest still uses up the gift.
    PlayerPrefManager::SetLastReceivedGift(PlayerPrefManager::Now());
    _currentDelayReceiverGift = static_cast<float>(delayReceiveGift);
    ShowTime();
    if (btDailyGift) btDailyGift->interactable = false;
    twnGift.Kill();
    if (rtfGif) rtfGif->transform().SetLocalRotation(0);
    openChestCount = 0;
    OnShow();
}

void DailyGiftController::OnShow() {
    // Each opening starts from the same state, undoing the chest swap and the video icon left by
    // the round before.
    isShowing = true;
    for (auto& b : arrBtChest) SetShown(b, true);
    for (auto& o : arrGojChestOpen) SetShown(o, false);
    if (txtContent) txtContent->text = Texts::Get("gift.first_free");
    SetShown(gojWatchAdsIcon, false);
    if (gojPnlDailyGift) gojPnlDailyGift->OnShow();
}

void DailyGiftController::OnClickOpenChest(int chestIndex) {
    // The order of presses counts, not the chest: whichever is pressed first pays from the first
    // range and is swapped for its open picture. Later presses need a video, and since the count
    // stays above 1, a chest whose video brought no reward can be pressed again for another.
    ++openChestCount;
    currentChestOpen = chestIndex;
    if (openChestCount > 1) {
        RewardedVideo::Show(this, {false, "video.wait_reward", {}, {}}, [this] { CompleteMethod(true); });
        return;
    }
    PayGem(minGemChest1, maxGemChest1);
    if (chestIndex >= 0 && static_cast<size_t>(chestIndex) < arrBtChest.size()) {
        SetShown(arrBtChest[static_cast<size_t>(chestIndex)], false);
        if (static_cast<size_t>(chestIndex) < arrGojChestOpen.size())
            SetShown(arrGojChestOpen[static_cast<size_t>(chestIndex)], true);
    }
    if (txtContent) txtContent->text = Texts::Get("gift.second_by_video");
    SetShown(gojWatchAdsIcon, true);
}

// The video's "not watched to the end" message comes from the one rewarded-video helper.
void DailyGiftController::CompleteMethod(bool completed) {
    if (!completed) return;
    PayGem(minGemChest2, maxGemChest2);
    OnHide();
}

void DailyGiftController::PayGem(int min, int max) {
    // `max` itself is never drawn: the defaults 1 and 11 pay 1 to 10 gems.
    const int n = engine::Random::Range(min, max);
    RewardPayout::Pay(RewardType::Gem, n);
    PopupController::ShowToast(Texts::Format("gift.gems", n), ToastPost::Top);
}

void DailyGiftController::OnClickExit() {
    game::AudioController::SoundClickButton();
    OnHide();
}

void DailyGiftController::OnHide() {
    isShowing = false;
    if (gojPnlDailyGift) gojPnlDailyGift->OnHide();
}

}  // namespace GameScripts
