/*
 * Trades gems for a fixed number of coins and reports the outcome through callbacks. ShowPopup
 * fixes the coins and their gem price, and OnClickBuy charges exactly that, reading both balances
 * afresh. The two button handlers require a settled popup and then hide it before doing anything
 * else of weight, so one opening gives at most one trade.
 */
#include "game/ui/menu/PanelPopupBuyCoin.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameConstant.h"
#include "game/run/GameManager.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

int PanelPopupBuyCoin::GemsFor(int coins) {
    if (coins <= 0) return 0;
    const int rate = GameConstant::coinPerGem;
    // Adding 1 for a remainder rounds up without the overflow that coins + rate - 1 could meet
    // near INT_MAX. At 20 coins a gem, 45 coins give 2 plus 1, so 3 gems.
    return coins / rate + (coins % rate != 0 ? 1 : 0);
}

int PanelPopupBuyCoin::CoinDeficit(int price) {
    const long long missing = static_cast<long long>(price) - PlayerPrefManager::GetCoin();
    return static_cast<int>(std::clamp<long long>(missing, 0, INT_MAX));
}

void PanelPopupBuyCoin::Awake() {
    PanelPopupBase::Awake();
    WireClick(btBuyCoin, this, &PanelPopupBuyCoin::OnClickBuy);
    WireClick(btExit, this, &PanelPopupBuyCoin::OnClickExit);
}

void PanelPopupBuyCoin::ShowPopup(int coinWantBuy, PopupAction onBuySuccess, PopupAction onNotEnoughtGem,
                                  PopupAction onExit) {
    if (isShowing()) return;
    gameObject()->SetActive(true);
    _onBuySuccess = std::move(onBuySuccess);
    _onNotEnoughtGem = std::move(onNotEnoughtGem);
    _onExit = std::move(onExit);
    _coinWantBuy = std::max(0, coinWantBuy);
    _gemNeedPay = GemsFor(_coinWantBuy);
    if (txtNumberGem) txtNumberGem->text = std::to_string(_gemNeedPay);
    if (txtNumberCoin) txtNumberCoin->text = std::to_string(_coinWantBuy);
    OnShow();
}

void PanelPopupBuyCoin::OnClickBuy() {
    if (!isSettled()) return;  // a second tap while it slides out pays nothing more
    game::AudioController::SoundClickButton();
    OnHide();
    const int gem = PlayerPrefManager::GetGem();  // as it stands now: a reward may have come since the popup opened
    if (gem < _gemNeedPay) {
        if (_onNotEnoughtGem) RunOnce(_onNotEnoughtGem);
        else
            PopupController::ShowPopup(Texts::Get("popup.not_enough_gems"));
        return;
    }
    PlayerPrefManager::SetGem(gem - _gemNeedPay);
    // The store is written before the event, since a listener such as the main menu rereads it and
    // ignores the amount passed.
    GameManager::onGemChange.Invoke(gem - _gemNeedPay);
    // Summed in 64 bits and capped, so a large balance stops at INT_MAX and does not wrap.
    const int coin = static_cast<int>(std::min<long long>(INT_MAX, 1LL * PlayerPrefManager::GetCoin() + _coinWantBuy));
    PlayerPrefManager::SetCoin(coin);
    GameManager::onCoinChange.Invoke(coin);
    // Runs last, when the coins are already in the store and the callback can spend them.
    RunOnce(_onBuySuccess);
}

void PanelPopupBuyCoin::BackButtonClosePopup() {
    if (!isTop()) return;
    OnHide();
    RunOnce(_onExit);
}

void PanelPopupBuyCoin::OnClickExit() {
    if (!isSettled()) return;
    game::AudioController::SoundClickButton();
    OnHide();
    RunOnce(_onExit);
}

}  // namespace GameScripts
