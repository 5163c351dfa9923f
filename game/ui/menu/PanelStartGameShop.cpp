/*
 * Sells bonus items for the coming run and starts it. The toggles hold the choice, CalTotalCost
 * turns them into a price, and OnClickFight takes the coins, marks the items in GameManager and
 * loads the run scene. During the tutorial steps nothing is charged or remembered, and the pointer
 * leads from the first item to Fight. The panel hides through its canvas group and stays active,
 * so the input handlers test _isShowing themselves.
 */
#include "game/ui/menu/PanelStartGameShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/audio/AudioController.h"
#include "game/core/SceneIndex.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameManager.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelMainMenu.h"
#include "game/ui/menu/PanelOverlayTutorial.h"
#include "game/ui/menu/PanelPopupBuyCoin.h"
#include "game/ui/menu/PopupController.h"
#include "game/ui/menu/RewardedVideo.h"

namespace GameScripts {

bool PanelStartGameShop::IsOffered(StartBonusItemType type) {
    return type != StartBonusItemType::SkipZone1 || engine::SceneManager::IsRegistered(game::SceneIndex::SecondStage);
}

bool PanelStartGameShop::IsCoinVideoDue() {
    const auto since = PlayerPrefManager::Now() - PlayerPrefManager::GetLastWatchAdsGetCoin();
    // The duration is turned into fractional seconds: 299.9 is still too early, 300 is enough.
    return std::chrono::duration<double>(since).count() >= kCoinVideoWaitSeconds;
}

bool PanelStartGameShop::InTutorial() {
    const TutorialStep step = GameManager::CurrentTutorialStep();
    return step == TutorialStep::ClickFight || step == TutorialStep::GamePlay;
}

void PanelStartGameShop::Awake() {
    engine::Handle<PanelStartGameShop> self(this);
    WireClick(btBack, this, &PanelStartGameShop::OnClickBack);
    WireClick(btFight, this, &PanelStartGameShop::OnClickFight);
    WireClick(btWatchAdsGetCoin, this, &PanelStartGameShop::OnClickWatchAdsGetCoin);
    // Earlier choices come back only once the tutorial is completed; before that the toggles keep
    // the layout's state.
    const bool remember = GameManager::CurrentTutorialStep() == TutorialStep::Completed;
    for (ItemToggle& item : arrItemToggle) {
        engine::Toggle* toggle = item.tgButton.get();
        if (!toggle) continue;
        toggle->gameObject()->SetActive(IsOffered(item.itemType));
        // An item not on offer is hidden and gets neither a stored state nor a listener.
        if (!IsOffered(item.itemType)) continue;
        // Set silently and before the listener is added, so restoring a choice makes no click and
        // writes nothing back.
        if (remember) toggle->SetIsOnWithoutNotify(PlayerPrefManager::GetLastBonusItemChoosed(item.itemType));
        StartBonusItemType type = item.itemType;
        toggle->onValueChanged.AddListener([self, type](bool v) {
            if (self) self->OnStartItemChange(type, v);
        });
    }
    // Must follow the loop, as the total counts the toggles just restored.
    CalTotalCost();
    SetVisible(false);
    if (txtCostPerItem) txtCostPerItem->text = std::to_string(costPerItem);
}

void PanelStartGameShop::SetVisible(bool on) {
    // The flag is kept even without a canvas group, since the panel's logic depends on it.
    _isShowing = on;
    if (m_cvg) {
        m_cvg->alpha = on ? 1.f : 0.f;
        m_cvg->interactable = m_cvg->blocksRaycasts = on;
    }
}

void PanelStartGameShop::ShowCoin() {
    if (txtCoin) txtCoin->text = std::to_string(PlayerPrefManager::GetCoin());
}

void PanelStartGameShop::Show() {
    SetVisible(true);
    _starting = false;
    ShowCoin();
    CalTotalCost();
    // The wait is checked only here, so a button hidden at this point stays hidden until the panel
    // is shown again.
    if (btWatchAdsGetCoin) btWatchAdsGetCoin->gameObject()->SetActive(IsCoinVideoDue());
    if (InTutorial()) PointAtFirstItem();
}

void PanelStartGameShop::PointAtFirstItem() {
    // Items are tried in list order and the return ends the search at the first one on offer; with
    // none, no pointer is shown.
    for (const ItemToggle& item : arrItemToggle)
        if (item.tgButton && IsOffered(item.itemType))
            return MainMenuUIController::ShowTut(item.tgButton.get(), kItemPointerOffset, PanelOverlayTutorial::kPointDown);
}

void PanelStartGameShop::Hide() {
    SetVisible(false);
    if (!InTutorial()) return;
    // Back out of the shop during the tutorial: the pointer goes back to the main panel's Fight.
    MainMenuUIController::CompleteTut();
    auto* menu = MainMenuUIController::instance.get();
    if (auto* main = menu ? dynamic_cast<PanelMainMenu*>(menu->pnlMainMenu.get()) : nullptr) main->ShowTut();
}

void PanelStartGameShop::CalTotalCost() {
    int on = 0;
    // An item that is on but not on offer costs nothing. Two counted items at 500 each make 1000.
    for (const ItemToggle& item : arrItemToggle)
        if (item.tgButton && item.tgButton->isOn() && IsOffered(item.itemType)) ++on;
    totalCost = costPerItem * on;
    if (txtTotalCost) txtTotalCost->text = std::to_string(totalCost);
}

void PanelStartGameShop::OnStartItemChange(StartBonusItemType itemType, bool v) {
    game::AudioController::SoundClickButton();
    CalTotalCost();
    // Tutorial choices are not stored. Turning an item on there moves the pointer to Fight;
    // turning one off leaves the pointer where it is.
    if (!InTutorial()) PlayerPrefManager::SetLastBonusItemChoosed(itemType, v);
    else if (v && _isShowing) MainMenuUIController::ShowTut(btFight.get(), PanelMainMenu::kFightPointerOffset, PanelOverlayTutorial::kPointDown);
}

void PanelStartGameShop::OnClickFight() {
    if (!_isShowing || _starting) return;  // one run per press, however fast the taps
    game::AudioController::SoundClickButton();
    CalTotalCost();
    // The tutorial's run is free: the step moves on and the balance is not touched.
    if (InTutorial()) {
        if (GameManager::instance) GameManager::instance->tutorialStep(TutorialStep::GamePlay);
    } else {
        const int coin = PlayerPrefManager::GetCoin();
        if (coin < totalCost) {
            engine::Handle<PanelStartGameShop> self(this);
            // Too few coins leads to the popup and ends the click before _starting is set. Coins
            // bought there only refresh the label; the player presses Fight again to start.
            PopupController::ShowBuyCoinPopup(PanelPopupBuyCoin::CoinDeficit(totalCost), [self] {
                if (self) self->ShowCoin();
            });
            return;
        }
        PlayerPrefManager::SetCoin(coin - totalCost);
        GameManager::onCoinChange.Invoke(coin - totalCost);
    }
    // Set only when the start is certain; from here on a second Fight and the Back key are
    // ignored.
    _starting = true;
    // The chosen items are handed over before the scene load is requested, under the same test
    // that CalTotalCost priced them by.
    if (GameManager::instance)
        for (const ItemToggle& item : arrItemToggle)
            if (item.tgButton && item.tgButton->isOn() && IsOffered(item.itemType))
                GameManager::instance->bonusItem.Set(item.itemType, true);
    engine::SceneManager::LoadScene(game::SceneIndex::RunEntry);
}

void PanelStartGameShop::OnClickBack() {
    game::AudioController::SoundClickButton();
    Hide();
}

void PanelStartGameShop::OnClickWatchAdsGetCoin() {
    engine::Handle<PanelStartGameShop> self(this);
    RewardedVideo::Show(this, {}, [self] {
        const int coin = PlayerPrefManager::GetCoin() + (self ? self->coinWatchAds : 0);
        PlayerPrefManager::SetCoin(coin);
        // Restarts the five-minute wait. The button is then hidden by hand, because the wait is
        // otherwise looked at only in Show.
        PlayerPrefManager::SetLastWatchAdsGetCoin();
        if (self && self->btWatchAdsGetCoin) self->btWatchAdsGetCoin->gameObject()->SetActive(false);
        if (self)
            PopupController::ShowToast(Texts::Format("shop.coins_bought", self->coinWatchAds),
                                       ToastPost::Top);
        GameManager::onCoinChange.Invoke(coin);
        // This panel does not listen to onCoinChange, so its own label is refreshed directly.
        if (self) self->ShowCoin();
    });
}

void PanelStartGameShop::Update() {
    if (!_isShowing || _starting || !engine::Input::GetBackDown() || PopupController::isShowing()) return;
    auto* menu = MainMenuUIController::instance.get();
    // While the coin shop is showing, Back belongs to PanelShop, which has its own check.
    if (!menu || !menu->isShopShowing) OnClickBack();
}

}  // namespace GameScripts
