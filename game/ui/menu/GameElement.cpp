/*
 * Moves a promoted app through its stored states: NotInstall, Installing once the player has been
 * sent to its page, and Removed when the coins are claimed. The state is kept in DataManager under
 * the package name, so rows of the same app share it. UpdateButtonState turns it, together with
 * the installed test, into the button's text and look, and runs again when the application pauses
 * or regains focus, as on a return from the store. A press then acts on the same two facts.
 */
#include "game/ui/menu/GameElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Links.h"
#include "engine/ui/UIStyle.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/services/DataManager.h"
#include "game/services/PackageUtils.h"
#include "game/ui/menu/AppIconImage.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PopupController.h"
#include "game/ui/menu/RewardPayout.h"

namespace GameScripts {

void GameElement::Awake() { WireClick(installButton, this, &GameElement::OnOpenButtonClick); }

void GameElement::SetInfo(const std::string& title, const std::string& description, const std::string& iconURL,
                          int price, const std::string& url, const std::string& packageName) {
    if (Title) Title->text = title;
    if (Description) Description->text = description;
    if (Price) Price->text = Texts::Format("promo.price", price);
    URL = url;
    PackageName = packageName;
    gold = price;
    // Needs PackageName from above, since both the state and the installed test are looked up by
    // it.
    UpdateButtonState();
    AppIconImage::Show(Icon, iconURL, {});
}

void GameElement::UpdateButtonState() {
    const bool installed = PackageUtils::CheckInstalled(PackageName);
    const AppInstallSate state = DataManager::GetAppState(PackageName);
    const char* text = "promo.install";
    // Tested first, so a claimed app that is still installed does not offer its reward again.
    if (state == AppInstallSate::Removed) {
        text = "promo.removed";
    } else if (installed) {
        // Found installed before the player was ever sent: it counts as sent.
        if (state == AppInstallSate::NotInstall) DataManager::SetAppState(PackageName, AppInstallSate::Installing);
        // The stored state is Installing by now, the one case in which a press can reach Claim.
        text = "promo.claim";
        ShowClaim();
    } else if (state == AppInstallSate::Installing) {
        text = "promo.installing";
    }
    if (ButtonText) ButtonText->text = Texts::Get(text);
    if (installButton) installButton->interactable = state != AppInstallSate::Removed;
}

void GameElement::ShowClaim() {
    if (!installButton) return;
    auto* image = installButton->GetComponent<engine::Image>();
    if (image) {
        image->sprite = claimSprite;
        image->color = engine::UIStyle::Current().primary;
    }
    if (ButtonText) ButtonText->color = engine::UIStyle::Current().primaryText;
}

void GameElement::OnOpenButtonClick() {
    game::AudioController::SoundClickButton();
    // The state as stored now, never a copy: another row of the same app may have claimed meanwhile.
    switch (DataManager::GetAppState(PackageName)) {
        case AppInstallSate::Removed: return;
        case AppInstallSate::Installing:
            // Installed means the reward is due; otherwise the page opens again, as the player may
            // have left it without installing.
            if (PackageUtils::CheckInstalled(PackageName)) return Claim();
            if (!URL.empty()) engine::Links::OpenUrl(URL);
            return;
        case AppInstallSate::NotInstall:
            if (!URL.empty()) engine::Links::OpenUrl(URL);
            // Marked as sent even when there is no address to open, so the next press takes the
            // Installing path.
            DataManager::SetAppState(PackageName, AppInstallSate::Installing);
            return UpdateButtonState();
    }
}

// The app leaves the list before the coins are paid, so no later press (or relaunch) can pay them again.
void GameElement::Claim() {
    DataManager::SetAppState(PackageName, AppInstallSate::Removed);
    RewardPayout::Pay(RewardType::Coin, gold);
    engine::Log::Info("Free coins: {} paid for {}", gold, PackageName);
    PopupController::ShowToast(RewardPayout::Text(RewardType::Coin, gold), ToastPost::Center);
    // Reads the state just stored, Removed, and so locks the button.
    UpdateButtonState();
}

}  // namespace GameScripts
