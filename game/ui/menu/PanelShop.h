#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/menu/BasePanelUI.h"

namespace engine {
class GameObject;
}

namespace GameScripts {

// The shop screen to the right of the main panel: gems for coins at the authored offers, and free gems for a
// video. Every price is checked against the balance as it stands when the purchase is confirmed.
class PanelShop : public BasePanelUI {
public:
    static constexpr int kFreeGemsMin = 5, kFreeGemsMax = 10;
    static constexpr int kTutorialGift = 200;  // coins given on the tutorial's first visit

    std::vector<engine::Handle<engine::Toggle>> arrTgShopTab;
    std::vector<engine::Handle<engine::GameObject>> arrGojTab;
    engine::Handle<engine::Text> txtCoin, txtGem;
    engine::Handle<engine::Button> btBack, btWatchAds;
    // The add-money button beside the balances on the main panel; it opens the shop (wired by the layout, as the
    // shop sleeps while out of view).
    engine::Handle<engine::Button> btAddMoney;
    std::vector<engine::Handle<engine::Button>> listBtExCoin;
    std::vector<engine::Handle<engine::Text>> listTextPricePurchaseCoin, listTextNumberCoinPurchase;

    // A new draw from 5 to 10 at every read.
    static int valueFreeGemWatchAds();

    bool isShowing() const override;
    bool isSettled() const override { return isShowing() && _settled; }

    void Show() override;
    void Hide() override;
    void OnShow() override;
    void OnShowComplete() override;
    // The tutorial's shop step: the pointer at the add-money button beside the balances.
    void ShowTut();
    void OnHide() override { _settled = false; }
    void OnHideComplete() override;
    void OnClickBack() { Hide(); }
    void OnClickWatchAds();
    void OnClickExCoin(int index);
    void OnShopTabChange(int tabIndex, bool value);
    void OnCoinChange(int newCoin);
    void OnGemChange(int newGem);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Exchange(int index);
    bool _settled = false;
};

}  // namespace GameScripts
