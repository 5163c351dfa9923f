/*
 * Switches between the settings and credits pages and brings their area in and out of view.
 * OpenTopMenu picks the page and asks MainMenuUIController for the move; that controller also
 * holds the flag behind isShowing. Leaving, by a button or by Back, goes through MoveToMainMenu,
 * and the pages are cleared in OnHideComplete.
 */
#include "game/ui/menu/PanelTopMenu.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/audio/AudioController.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

namespace {
// Input is switched together with alpha, as a transparent page would otherwise still catch taps
// meant for the other.
void SetPage(engine::CanvasGroup* page, bool on) {
    if (!page) return;
    page->alpha = on ? 1.f : 0.f;
    page->interactable = page->blocksRaycasts = on;
}
}  // namespace

bool PanelTopMenu::isShowing() const {
    auto* menu = MainMenuUIController::instance.get();
    return menu && menu->isTopMenuShowing;
}

void PanelTopMenu::OpenTopMenu(TopMenu topMenu) {
    if (topMenu == TopMenu::Credit) OpenCreditImediate();
    else OpenSettingImediate();
    // The page is chosen before the move starts, so it is already visible while it comes in.
    if (auto* menu = MainMenuUIController::instance.get()) menu->MoveTopMenu();
}

void PanelTopMenu::HideAllPanel() {
    SetPage(cvgSetting.get(), false);
    SetPage(cvgCredit.get(), false);
}

void PanelTopMenu::Open(const engine::Handle<engine::CanvasGroup>& page) {
    // Clearing both pages first means the caller need not know which one was open.
    HideAllPanel();
    SetPage(page.get(), true);
}

void PanelTopMenu::MoveToMainMenu() {
    if (!isShowing()) return;
    game::AudioController::SoundClickButton();
    if (auto* menu = MainMenuUIController::instance.get()) menu->MoveFromTopToMainMenu();
}

void PanelTopMenu::OnShow() { gameObject()->SetActive(true); }

// Out of view it is switched off, so a wide screen never shows it at the main panel's top edge.
void PanelTopMenu::OnHideComplete() {
    _settled = false;
    // The pages are cleared only after the move, so the open one stays visible on its way out.
    HideAllPanel();
    gameObject()->SetActive(false);
}

void PanelTopMenu::Update() {
    auto* menu = MainMenuUIController::instance.get();
    // A popup on screen takes Back before this panel does.
    if (!menu || !engine::Input::GetBackDown() || PopupController::isShowing()) return;
    if (!menu->isMainMenuShowing && menu->isTopMenuShowing) MoveToMainMenu();
}

}  // namespace GameScripts
