/*
 * Asks for a star rating and stores the fact that one was given. chooseStar is shared by the star
 * buttons, the painting and the submit step, with 0 meaning nothing chosen. Submitting a choice
 * sets the rated flag, which stops later shows, while leaving stores nothing, so the popup can
 * come back.
 */
#include "game/ui/menu/PanelPopupRateGame.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Links.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

void PanelPopupRateGame::Awake() {
    PanelPopupBase::Awake();
    isRated = PlayerPrefManager::IsPlayerRatedGame();
    engine::Handle<PanelPopupRateGame> self(this);
    for (int i = 0; i < kStars; ++i)
        if (auto& b = listBtRateStar[static_cast<size_t>(i)]) b->onClick.AddListener([self, i] {
            if (self) self->OnClickChooseRateStar(i + 1);
        });
    WireClick(btOk, this, &PanelPopupRateGame::OnClickSubmitStar);
    WireClick(btExit, this, &PanelPopupRateGame::OnClickExit);
    WireClick(btLater, this, &PanelPopupRateGame::OnClickExit);
}

void PanelPopupRateGame::OnShow() {
    // The store is asked as well because isRated was read in Awake and may be older. The showing
    // check keeps a repeated call from clearing the stars already chosen.
    if (isRated || PlayerPrefManager::IsPlayerRatedGame() || isShowing()) return;
    chooseStar = 0;
    PaintStars();
    PanelPopupBase::OnShow();
}

void PanelPopupRateGame::PaintStars() {
    // A choice of 3 lights indexes 0, 1 and 2; a choice of 0 lights none.
    for (int i = 0; i < kStars; ++i)
        if (auto& img = listImgStar[static_cast<size_t>(i)]) img->color = i < chooseStar ? kStarOn : kStarOff;
}

void PanelPopupRateGame::OnClickChooseRateStar(int star) {
    if (!isSettled()) return;
    game::AudioController::SoundClickButton();
    chooseStar = star;
    PaintStars();
}

void PanelPopupRateGame::BlinkStars() {
    for (auto& h : listImgStar) {
        engine::Image* img = h.get();
        if (!img) continue;
        engine::Tween::KillTweensOf(img, true);
        engine::Tween::ColorTo(img, [img] { return img->color; }, [img](engine::Color c) { img->color = c; }, kStarOn, 0.1f)
            .SetLoops(6, engine::LoopType::Yoyo)
            .SetUpdate(true)
            .OnComplete([h] {
                if (h) h->color = kStarOff;
            });
    }
}

void PanelPopupRateGame::OnClickSubmitStar() {
    if (!isSettled()) return;
    game::AudioController::SoundClickButton();
    if (chooseStar <= 0) {
        // With no star chosen the popup stays open, and the blinking row shows what is needed.
        BlinkStars();
        return;
    }
    isRated = true;
    // Stored for any number of stars, so a low rating also ends the prompts.
    PlayerPrefManager::SetPlayerRatedGame();
    OnHide();
    PopupController::ShowToast(Texts::Get("rate.thanks"), ToastPost::Top);
    // Full marks end with the thanks; fewer stars also open a feedback mail.
    if (chooseStar < kStars)
        engine::Links::OpenMail(feedbackAddress, MailSubject(engine::Platform::config().applicationId), kMailBody);
}

void PanelPopupRateGame::OnClickExit() {
    if (!isSettled()) return;
    game::AudioController::SoundClickButton();
    OnHide();
}

}  // namespace GameScripts
