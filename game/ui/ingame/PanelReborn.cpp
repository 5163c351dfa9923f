/*
 * Runs the offer as a small state machine on two flags: _isShowing lets presses and the countdown
 * through, and _isPauseCountDow stops the clock while a choice is being settled. OnShow fixes the
 * prices from the run's own counts of earlier rebirths and starts the clock. Each way of paying
 * stops the clock first, then either takes its price, raises its count and calls Reborn, or lets
 * the clock go on through Resume. Reborn hides the panel and broadcasts a message, so the panel
 * never touches the hero itself.
 */
#include "game/ui/ingame/PanelReborn.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "game/core/MessageManager.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameConstant.h"
#include "game/run/GameController.h"
#include "game/run/InterstitialAdvert.h"
#include "game/ui/ingame/PanelGameOver.h"
#include "game/ui/menu/PanelPopupBuyCoin.h"
#include "game/ui/menu/PopupController.h"
#include "game/ui/menu/RewardedVideo.h"

namespace GameScripts {

using PPM = PlayerPrefManager;

void PanelReborn::Awake() {
    if (btRebornCoin) btRebornCoin->onClick.AddListener([this] { OnClickRebornCoin(); });
    if (btRebornSoul) btRebornSoul->onClick.AddListener([this] { OnClickRebornBySoul(); });
    if (btRebornWatchAds) btRebornWatchAds->onClick.AddListener([this] { OnClickRebornWatchAds(); });
    if (btClose) btClose->onClick.AddListener([this] { OnClickExit(); });
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
}

void PanelReborn::UpdateCoin() {
    _currentSoul = PPM::numberSoul();
    _currentCoin = PPM::GetCoin();
    _currentGem = PPM::GetGem();
    if (txtSoul) txtSoul->text = std::to_string(_currentSoul);
    if (txtCoin) txtCoin->text = std::to_string(_currentCoin);
    if (txtGem) txtGem->text = std::to_string(_currentGem);
}

void PanelReborn::OnShow() {
    InterstitialAdvert::Show();
    UpdateCoin();
    // Both timers and the pause flag are set afresh, since the panel is reused and ImmediateHide
    // or an earlier choice leaves the clock stopped.
    _countDowValue = kCountdown;
    _delayUpdate = kRefreshInterval;
    _isPauseCountDow = false;
    const GameController* run = GameController::instance.get();
    const int byCoin = run ? run->rebornByCoin : 0, bySoul = run ? run->rebornBySoul : 0;
    const int byAds = run ? run->rebornByAds : 0;
    // The coin and video buttons vanish once their count for this run reaches its limit. Souls
    // have no limit, only a price worked out from the count, so that button is shown each time.
    bool coinOffer = byCoin < GameConstant::maxRebornByCoin;
    _rebornCoin = GameConstant::RebornCoinPrice(byCoin);
    if (txtCoinReborn) txtCoinReborn->text = std::to_string(_rebornCoin);
    if (btRebornCoin) btRebornCoin->gameObject()->SetActive(coinOffer);
    _rebornSoul = GameConstant::RebornSoulPrice(bySoul);
    if (txtSoulReborn) txtSoulReborn->text = std::to_string(_rebornSoul);
    if (btRebornSoul) btRebornSoul->gameObject()->SetActive(true);
    if (btRebornWatchAds) btRebornWatchAds->gameObject()->SetActive(byAds < GameConstant::maxRebornByAds);
    if (txtCountdown) txtCountdown->text = std::to_string(static_cast<int>(kCountdown));
    // From here Update counts down, so the fade-in already uses up part of the offer's time,
    // although the buttons do not react until it ends.
    _isShowing = true;
    if (canvasGroup) canvasGroup->alpha = 0;
    gameObject()->SetActive(true);
    Fade(1, showTime, false);
}

void PanelReborn::Update() {
    // The last test keeps a countdown that has run out from leaving a second time.
    if (!_isShowing || _isPauseCountDow || _countDowValue <= 0) return;
    _countDowValue -= engine::Time::deltaTime;
    _delayUpdate -= engine::Time::deltaTime;
    // Running out takes the same path as the close cross, click sound included.
    if (_countDowValue <= 0) return OnClickExit();
    if (_delayUpdate <= 0) {
        _delayUpdate = kRefreshInterval;
        // Rounded up, so 4.4 seconds left reads 5 and 0.3 reads 1; zero is never written here,
        // because a finished countdown has already returned above.
        if (txtCountdown) txtCountdown->text = std::to_string(static_cast<int>(std::ceil(_countDowValue)));
    }
}

void PanelReborn::OnClickExit() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    _isPauseCountDow = true;
    OnHide();
    if (pnlGameOver) pnlGameOver->OnShow();
}

// Callers have taken the price and raised the count before this. The panel is marked closed before
// the broadcast, so a listener that looks at isShowing finds it false.
void PanelReborn::Reborn() {
    OnHide();
    CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::RebornPlayer);
}

void PanelReborn::OnClickRebornCoin() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    _isPauseCountDow = true;
    GameController* run = GameController::instance.get();
    // Read now: the death's save has banked the run's coins, and an exchange may have run since.
    const int coins = PPM::GetCoin();
    // The price is the one shown when the panel opened, while the balance is fresh. Having exactly
    // the price is enough.
    if (coins >= _rebornCoin) {
        PPM::SetCoin(coins - _rebornCoin);
        _currentCoin = coins - _rebornCoin;
        if (txtCoin) txtCoin->text = std::to_string(_currentCoin);
        if (run) ++run->rebornByCoin;
        return Reborn();
    }
    // The exchange asks for the coins missing, as everywhere gems turn into coins.
    const int missing = PanelPopupBuyCoin::CoinDeficit(_rebornCoin);
    // Even the exchange is out of reach, so a message is shown and its OK starts the clock again.
    if (PPM::GetGem() < PanelPopupBuyCoin::GemsFor(missing)) {
        PopupController::ShowPopup(Texts::Get("reborn.not_enough_money"),
                                   PopupTitle(Texts::Get("reborn.not_enough_title")),
                                   OnOk([this] { Resume(); }));
        return;
    }
    // The clock stays stopped while the exchange is open; a purchase goes on to OnBuyCoinSuccess,
    // and the last callback resumes the countdown.
    PopupController::ShowBuyCoinPopup(missing, [this] { OnBuyCoinSuccess(); }, {}, [this] { Resume(); });
}

// Finishes the rebirth the player first asked for: the payment is run again from the top, so it
// reads the new balance and checks it against the price once more.
void PanelReborn::OnBuyCoinSuccess() {
    UpdateCoin();
    PopupController::ShowToast(Texts::Get("reborn.success"), ToastPost::Top);
    OnClickRebornCoin();
}

void PanelReborn::OnClickRebornBySoul() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    _isPauseCountDow = true;
    const int souls = PPM::numberSoul();
    // Too few souls: nothing is spent and the countdown carries on from where it stopped.
    if (souls < _rebornSoul) return Resume();
    PPM::numberSoul(souls - _rebornSoul);
    _currentSoul = souls - _rebornSoul;
    if (txtSoul) txtSoul->text = std::to_string(_currentSoul);
    if (GameController::instance) ++GameController::instance->rebornBySoul;
    Reborn();
}

void PanelReborn::OnClickRebornWatchAds() {
    if (!_isShowing) return;
    _isPauseCountDow = true;
    RewardedVideo::Placement placement;
    placement.onNoAdsOk = [this] { Resume(); };
    RewardedVideo::Show(this, placement, [this] {
        // The reward arrives later, and the panel may have been hidden meanwhile; then no rebirth
        // is counted or broadcast.
        if (!_isShowing) return;
        if (GameController::instance) ++GameController::instance->rebornByAds;
        Reborn();
    });
}

// Closes to input at once, but the object stays active until the fade-out ends.
void PanelReborn::OnHide() {
    _isShowing = false;
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    Fade(0, hideTime, true);
}

void PanelReborn::ImmediateHide() {
    _isShowing = false;
    _isPauseCountDow = true;
    // Killing the fade also drops its completion, which could otherwise enable input on a hidden
    // panel.
    _fade.Kill();
    gameObject()->SetActive(false);
}

void PanelReborn::Fade(float to, float duration, bool deactivateAtEnd) {
    _fade.Kill();
    engine::CanvasGroup* group = canvasGroup.get();
    // With no group there is nothing to fade, so hiding takes effect at once.
    if (!group) {
        if (deactivateAtEnd) gameObject()->SetActive(false);
        return;
    }
    // On real time: it opens while the death's slow motion may still hold the game.
    _fade = engine::Tween::Fade(
                group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, duration)
                .SetUpdate(true)
                .OnComplete([this, group, deactivateAtEnd] {
                    if (deactivateAtEnd) return gameObject()->SetActive(false);
                    group->interactable = group->blocksRaycasts = true;
                });
}

}  // namespace GameScripts
