/*
 * Runs the shop screen: it sells coins for gems, pays out gems for a video and shows both
 * balances. Show and Hide only ask MainMenuUIController to move the view; OnShow, OnShowComplete
 * and OnHideComplete then do the work at each stage of the move. A purchase goes from
 * OnClickExCoin through a confirming popup to Exchange. Each payment stores the new balance first
 * and then raises the GameManager event, which brings the labels here up to date.
 */
#include "game/ui/menu/PanelShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameManager.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/MenuSettings.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelOverlayTutorial.h"
#include "game/ui/menu/PopupController.h"
#include "game/ui/menu/RewardedVideo.h"

namespace GameScripts {

namespace {
// Gives the authored offer at an index, or null when there is none, so a layout may hold more
// buttons than there are offers. The sign is checked before the cast, as a negative index would
// turn into a huge unsigned one.
const MenuSettings::GemToCoinExchange* Offer(int index) {
    const auto& offers = MenuSettings::Current().listGemToCoinExchange;
    return index >= 0 && static_cast<size_t>(index) < offers.size() ? &offers[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

// The + 1 brings kFreeGemsMax itself into the draw.
int PanelShop::valueFreeGemWatchAds() { return engine::Random::Range(kFreeGemsMin, kFreeGemsMax + 1); }

bool PanelShop::isShowing() const {
    auto* menu = MainMenuUIController::instance.get();
    return menu && menu->isShopShowing;
}

void PanelShop::Awake() {
    engine::Handle<PanelShop> self(this);
    for (size_t i = 0; i < listBtExCoin.size(); ++i)
        if (auto* b = listBtExCoin[i].get()) b->onClick.AddListener([self, i] {
            if (self) self->OnClickExCoin(static_cast<int>(i));
        });
    WireClick(btBack, this, &PanelShop::OnClickBack);
    WireClick(btWatchAds, this, &PanelShop::OnClickWatchAds);
    // These registrations are undone in OnDestroy with the same object and method pairs; without
    // that the events would keep pointing at a destroyed panel.
    GameManager::onCoinChange.Add({this, &PanelShop::OnCoinChange});
    GameManager::onGemChange.Add({this, &PanelShop::OnGemChange});
}

void PanelShop::OnDestroy() {
    GameManager::onCoinChange.Remove({this, &PanelShop::OnCoinChange});
    GameManager::onGemChange.Remove({this, &PanelShop::OnGemChange});
}

void PanelShop::Start() {
    // A button without an offer keeps the label texts of the layout.
    for (size_t i = 0; i < listBtExCoin.size(); ++i) {
        const auto* offer = Offer(static_cast<int>(i));
        if (!offer) continue;
        if (i < listTextPricePurchaseCoin.size() && listTextPricePurchaseCoin[i])
            listTextPricePurchaseCoin[i]->text = std::to_string(offer->gemPay);
        if (i < listTextNumberCoinPurchase.size() && listTextNumberCoinPurchase[i])
            listTextNumberCoinPurchase[i]->text = std::to_string(offer->coinReceive);
    }
    engine::Handle<PanelShop> self(this);
    for (size_t i = 0; i < arrTgShopTab.size(); ++i)
        if (auto* t = arrTgShopTab[i].get()) {
            t->onValueChanged.AddListener([self, i](bool v) {
                if (self) self->OnShopTabChange(static_cast<int>(i), v);
            });
            // The listener hears only later changes, so each tab's page is set once here to match
            // its toggle's present state.
            OnShopTabChange(static_cast<int>(i), t->isOn());
        }
}

void PanelShop::Show() {
    auto* menu = MainMenuUIController::instance.get();
    // The shop opens from the main panel or the upgrade panel, and not a second time while it is
    // showing.
    if (!menu || !(menu->isMainMenuShowing || menu->isUpgradeMenuShowing) || menu->isShopShowing) return;
    game::AudioController::SoundClickButton();
    menu->MoveToShop();
}

void PanelShop::Hide() {
    auto* menu = MainMenuUIController::instance.get();
    if (!menu || !menu->isShopShowing) return;
    game::AudioController::SoundClickButton();
    menu->MoveFromShopToMainMenu();
    const TutorialStep step = GameManager::CurrentTutorialStep();
    // OnShowComplete has normally moved the tutorial on to UpgradeCharacter by now; OpenShop
    // covers leaving before the shop had finished coming in.
    if (step == TutorialStep::OpenShop || step == TutorialStep::UpgradeCharacter) MainMenuUIController::CompleteTut();
}

void PanelShop::ShowTut() { MainMenuUIController::ShowTut(btAddMoney.get(), {0, 0}, PanelOverlayTutorial::kPointUp); }

// The tutorial's first visit pays a little to spend and moves the tutorial on to the hero upgrade.
void PanelShop::OnShowComplete() {
    _settled = true;
    if (GameManager::CurrentTutorialStep() != TutorialStep::OpenShop) return;
    // Moving the step on is what keeps the gift to one payment: the next visit finds another step
    // and returns above.
    if (GameManager::instance) GameManager::instance->tutorialStep(TutorialStep::UpgradeCharacter);
    MainMenuUIController::ShowTut(btBack.get(), {0, 0}, PanelOverlayTutorial::kPointLeft);
    const int coin = PlayerPrefManager::GetCoin() + kTutorialGift;
    PlayerPrefManager::SetCoin(coin);
    GameManager::onCoinChange.Invoke(coin);
    PopupController::ShowToast(Texts::Format("tutorial.shop_gift", kTutorialGift), ToastPost::Top);
}

void PanelShop::OnShow() {
    gameObject()->SetActive(true);
    // The labels are read afresh from the stored balances at each showing.
    OnCoinChange(PlayerPrefManager::GetCoin());
    OnGemChange(PlayerPrefManager::GetGem());
}

// Out of view it is switched off, so a wide screen never shows it at the main panel's right edge.
void PanelShop::OnHideComplete() {
    _settled = false;
    gameObject()->SetActive(false);
}

void PanelShop::OnShopTabChange(int tabIndex, bool value) {
    const auto i = static_cast<size_t>(tabIndex);
    // A negative index becomes a huge size_t and fails the same range check as one past the end.
    if (i < arrGojTab.size() && arrGojTab[i]) arrGojTab[i]->SetActive(value);
}

void PanelShop::OnCoinChange(int newCoin) {
    if (txtCoin) txtCoin->text = std::to_string(newCoin);
}

void PanelShop::OnGemChange(int newGem) {
    if (txtGem) txtGem->text = std::to_string(newGem);
}

void PanelShop::OnClickWatchAds() {
    RewardedVideo::Show(this, {true, "video.wait_end", {}, {}}, [] {
        // Drawn once and kept, since each call gives a new number: the toast must name the amount
        // that was paid.
        const int n = valueFreeGemWatchAds();
        const int gem = PlayerPrefManager::GetGem() + n;
        PlayerPrefManager::SetGem(gem);
        GameManager::onGemChange.Invoke(gem);
        PopupController::ShowToast(Texts::Format("shop.collect_gems", n), ToastPost::Center);
    });
}

void PanelShop::OnClickExCoin(int index) {
    game::AudioController::SoundClickButton();
    const auto* offer = Offer(index);
    if (!offer) return;
    // An early check that spares the player a pointless confirmation; Exchange makes the one that
    // counts.
    if (PlayerPrefManager::GetGem() < offer->gemPay) {
        PopupController::ShowPopup(Texts::Get("shop.need_gems"));
        return;
    }
    engine::Handle<PanelShop> self(this);
    // The popup may outlive the panel, so the answer holds a handle and the offer's index and
    // looks both up again at the Yes.
    PopupController::ShowPopup(Texts::Get("shop.confirm"), OnYes([self, index] {
                                   if (self) self->Exchange(index);
                               }),
                               OnNo{}, PopupTitle(Texts::Get("shop.buy_coin")));
}

// The balances as they stand at the Yes: a video's gems or another purchase may have come in meanwhile.
void PanelShop::Exchange(int index) {
    const auto* offer = Offer(index);
    if (!offer) return;
    const int gem = PlayerPrefManager::GetGem();
    if (gem < offer->gemPay) {
        PopupController::ShowPopup(Texts::Get("shop.need_gems"));
        return;
    }
    // With 30 gems and an offer of 20 gems for 1000 coins, 10 gems are stored and announced, then
    // 1000 coins are added.
    PlayerPrefManager::SetGem(gem - offer->gemPay);
    GameManager::onGemChange.Invoke(gem - offer->gemPay);
    const int coin = PlayerPrefManager::GetCoin() + offer->coinReceive;
    PlayerPrefManager::SetCoin(coin);
    GameManager::onCoinChange.Invoke(coin);
    PopupController::ShowToast(Texts::Format("shop.coins_bought", offer->coinReceive), ToastPost::Center);
}

void PanelShop::Update() {
    auto* menu = MainMenuUIController::instance.get();
    // An open popup has the first claim on Back, so one press does not close both it and the shop.
    if (!menu || !engine::Input::GetBackDown() || PopupController::isShowing()) return;
    if (!menu->isMainMenuShowing && menu->isShopShowing) Hide();
}

}  // namespace GameScripts
