/*
 * Drives the main panel through two gates: MainShowing, asked of the menu controller, lets most
 * button presses through, while _settled is the stricter one that the Back key needs. OnShow keeps
 * the canvas group closed to input, OnShowComplete opens it, sets _settled and starts either the
 * tutorial pointer or the rating count, and OnHide closes everything again. Balances are not kept
 * here: ShowBalances rereads the store on arrival and on each coin or gem event.
 */
#include "game/ui/menu/PanelMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioController.h"
#include "game/core/Context.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameManager.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelOverlayTutorial.h"
#include "game/ui/menu/PanelShop.h"
#include "game/ui/menu/PanelStartGameShop.h"
#include "game/ui/menu/PanelTopMenu.h"
#include "game/ui/menu/PanelUpgrade.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

// The test for a count above 0 matters for negatives: -3 divides by 3 and not by 4, so it would
// otherwise pass.
bool PanelMainMenu::IsRatePromptDue(int count, bool isRated) {
    return count > 0 && count % 3 == 0 && count % 4 != 0 && !isRated;
}

bool PanelMainMenu::MainShowing() const {
    auto* menu = MainMenuUIController::instance.get();
    return menu && menu->isMainMenuShowing;
}

bool PanelMainMenu::isShowing() const { return MainShowing(); }

bool PanelMainMenu::isSettled() const {
    auto* menu = MainMenuUIController::instance.get();
    // MainShowing is true only with a live controller, so it must stand before the use of menu,
    // which may be null.
    return _settled && MainShowing() && !menu->isUpgradeMenuShowing;
}

void PanelMainMenu::Awake() {
    // The time scale is global, so the menu puts back normal speed whatever value was in force
    // before.
    engine::Time::timeScale = 1;
    if (!cvg) cvg = GetComponent<engine::CanvasGroup>();
    ShowBalances();
    WireClick(btBack, this, &PanelMainMenu::OnClickBack);
    WireClick(btFight, this, &PanelMainMenu::OnClickFight);
    WireClick(btSetting, this, &PanelMainMenu::OnClickSetting);
    WireClick(btCredit, this, &PanelMainMenu::OnCreditClick);
    WireClick(btAchievement, this, &PanelMainMenu::OnAchievementClick);
    WireClick(btLeaderboard, this, &PanelMainMenu::OnLeaderboardClick);
    if (tgMenu) {
        engine::Handle<PanelMainMenu> self(this);
        tgMenu->onValueChanged.AddListener([self](bool v) {
            if (self) self->TgMainMenu(v);
        });
    }
    // These events are static and can outlive the panel. OnDestroy must remove the same object and
    // method pairs, or a later balance change would call into a destroyed panel.
    GameManager::onCoinChange.Add({this, &PanelMainMenu::OnBalanceChange});
    GameManager::onGemChange.Add({this, &PanelMainMenu::OnBalanceChange});
}

void PanelMainMenu::OnDestroy() {
    GameManager::onCoinChange.Remove({this, &PanelMainMenu::OnBalanceChange});
    GameManager::onGemChange.Remove({this, &PanelMainMenu::OnBalanceChange});
}

void PanelMainMenu::Start() {
    if (GameManager::instance) GameManager::instance->tryCharacter = PlayerName::Raven;  // no hero on trial
    if (sideMenu) sideMenu->gameObject()->SetActive(tgMenu && tgMenu->isOn());
}

// The new amount is ignored because one handler serves both events and rereads the store, so the
// store must be written before an event is raised.
void PanelMainMenu::OnBalanceChange(int) { ShowBalances(); }

void PanelMainMenu::ShowBalances() {
    if (txtSoulNumber) txtSoulNumber->text = std::to_string(PlayerPrefManager::numberSoul());
    if (txtCoin) txtCoin->text = std::to_string(PlayerPrefManager::GetCoin());
    if (txtGem) txtGem->text = std::to_string(PlayerPrefManager::GetGem());
}

void PanelMainMenu::OnShow() {
    ShowBalances();
    if (cvg) cvg->interactable = false;
}

void PanelMainMenu::OnHide() {
    _settled = false;
    if (cvg) cvg->interactable = false;
    // Turning the toggle off, not just hiding the menu, keeps the two in step for the next
    // arrival.
    if (tgMenu && tgMenu->isOn()) tgMenu->SetIsOn(false);
}

void PanelMainMenu::OnHideComplete() { _settled = false; }

void PanelMainMenu::OnShowComplete() {
    _settled = true;
    if (cvg) cvg->interactable = true;
    ShowBalances();
    // An unfinished tutorial returns before the counter is touched, so those arrivals do not bring
    // the rating prompt nearer.
    if (GameManager::CurrentTutorialStep() != TutorialStep::Completed) return ShowTut();
    const int n = PlayerPrefManager::GetShowMainMenuCount();
    // The prompt is judged on the count before this arrival is added: with 3 stored it can ask and
    // then stores 4, and the next arrival stays quiet.
    if (IsRatePromptDue(n, PlayerPrefManager::IsPlayerRatedGame())) PopupController::ShowPopupRateGame();
    PlayerPrefManager::SetShowMainMenuCount(n + 1);
}

// The pointer waits for the main panel to settle, so it never covers the introduction screen.
void PanelMainMenu::ShowTut() {
    auto* menu = MainMenuUIController::instance.get();
    switch (GameManager::CurrentTutorialStep()) {
        case TutorialStep::ClickFight:
        case TutorialStep::GamePlay: MainMenuUIController::ShowTut(btFight.get(), kFightPointerOffset, PanelOverlayTutorial::kPointDown); break;
        case TutorialStep::OpenShop:
            if (auto* shop = menu ? dynamic_cast<PanelShop*>(menu->pnlShop.get()) : nullptr) shop->ShowTut();
            break;
        case TutorialStep::UpgradeCharacter:
            if (menu && menu->pnlUpgrade) menu->pnlUpgrade->ShowTut();
            break;
        case TutorialStep::Completed: break;
    }
}

void PanelMainMenu::Update() {
    // Back on the settled main panel, with nothing over it, asks whether to quit as its Back button does.
    if (!engine::Input::GetBackDown() || !isSettled() || PopupController::isShowing()) return;
    if (pnlStartGameShop && pnlStartGameShop->isShowing()) return;
    OnClickBack();
}

void PanelMainMenu::OnClickBack() {
    game::AudioController::SoundClickButton();
    PopupController::ShowPopupQuitGame();
}

void PanelMainMenu::OnClickFight() {
    if (!MainShowing()) return;
    game::AudioController::SoundClickButton();
    if (PanelStartGameShop::InTutorial()) MainMenuUIController::CompleteTut();
    if (pnlStartGameShop) pnlStartGameShop->Show();
}

void PanelMainMenu::OnClickSetting() {
    if (!MainShowing()) return;
    game::AudioController::SoundClickButton();
    if (tgMenu) tgMenu->SetIsOn(false);
    if (pnlTopMenu) pnlTopMenu->OpenTopMenu(PanelTopMenu::TopMenu::Setting);
}

void PanelMainMenu::OnCreditClick() {
    if (!MainShowing()) return;
    game::AudioController::SoundClickButton();
    if (tgMenu) tgMenu->SetIsOn(false);
    if (pnlTopMenu) pnlTopMenu->OpenTopMenu(PanelTopMenu::TopMenu::Credit);
}

void PanelMainMenu::OnAchievementClick() {
    if (!MainShowing()) return;
    game::AudioController::SoundClickButton();
    if (GameManager::instance) GameManager::instance->ShowAchievement();
}

void PanelMainMenu::OnLeaderboardClick() {
    if (!MainShowing()) return;
    game::AudioController::SoundClickButton();
    game::Context::ShowLeaderBoard();
}

void PanelMainMenu::TgMainMenu(bool v) {
    // Only opening makes a sound here, so folding the menu by code, as OnHide and OnClickSetting
    // do, adds no click of its own.
    if (v) game::AudioController::SoundClickButton();
    if (!sideMenu) return;
    engine::RectTransform* menu = sideMenu.get();
    engine::Tween::KillTweensOf(menu->gameObject());
    if (v) {
        menu->gameObject()->SetActive(true);
        // Unfolding starts at a fifth of the height, and OutBack carries it slightly past full
        // height before it rests at 1. Closing has no animation.
        menu->transform().SetLocalScale({1, 0.2f});
        engine::Tween::ScaleY(menu->transform(), 1, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    } else {
        menu->gameObject()->SetActive(false);
    }
}

}  // namespace GameScripts
