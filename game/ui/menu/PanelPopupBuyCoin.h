#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/menu/PanelPopupBase.h"
#include "game/ui/menu/PopupActions.h"

namespace GameScripts {

// Pays missing coins in gems at GameConstant::coinPerGem coins a gem, rounded up. The callers pass the exact
// deficit (the price less the coins the player has), so a player who can afford a purchase with coins and
// gems together is never refused. The gem balance is read when Buy is pressed, not when the popup opened.
class PanelPopupBuyCoin : public PanelPopupBase {
public:
    engine::Handle<engine::Button> btBuyCoin, btExit;
    engine::Handle<engine::Text> txtNumberGem, txtNumberCoin;

    // Gems that buy `coins` coins: 1 coin and 20 coins cost 1 gem, 21 cost 2.
    static int GemsFor(int coins);
    // The coins missing for a price, never below 0: what a caller passes to the popup.
    static int CoinDeficit(int price);

    // Ignored while the popup shows.
    void ShowPopup(int coinWantBuy, PopupAction onBuySuccess, PopupAction onNotEnoughtGem, PopupAction onExit);
    int coinWantBuy() const { return _coinWantBuy; }
    int gemNeedPay() const { return _gemNeedPay; }

    void OnClickBuy();
    void OnClickExit();
    void Awake() override;

private:
    static void Run(PopupAction& action);

    PopupAction _onBuySuccess, _onExit, _onNotEnoughtGem;
    int _gemNeedPay = 0;
    int _coinWantBuy = 0;
};

}  // namespace GameScripts
