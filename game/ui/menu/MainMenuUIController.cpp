/*
 * Moves the menu between its top, main and shop screens by sliding one container, and tells the
 * panels about it. A move calls OnShow on the screen coming in and OnHide on the one leaving as it
 * starts, and the matching Complete calls when the slide ends. The tutorial functions reach the
 * current menu through a shared instance and do nothing when there is none.
 */
#include "game/ui/menu/MainMenuUIController.h"

#include "engine/tween/Tween.h"
#include "game/run/GameManager.h"
#include "game/ui/menu/PanelOverlayTutorial.h"

namespace GameScripts {

using engine::Vec2;

void MainMenuUIController::Awake() { instance = this; }

void MainMenuUIController::OnDestroy() {
    // A newer menu may already have taken the slot in its Awake; an older one must not clear it.
    if (instance == this) instance.Reset();
}

void MainMenuUIController::ShowTut(engine::Component* control, Vec2 offset, int arrowDirect) {
    PanelOverlayTutorial* tutorial = instance ? instance->pnlTutorial.get() : nullptr;
    auto* rt = control ? control->GetComponent<engine::RectTransform>() : nullptr;
    if (!tutorial || !rt) return;
    // Closes the step in progress before the pointer goes to another control.
    tutorial->Completed();
    tutorial->ShowTut(rt, offset, arrowDirect);
}

void MainMenuUIController::CompleteTut() {
    if (PanelOverlayTutorial* tutorial = instance ? instance->pnlTutorial.get() : nullptr) tutorial->Completed();
}

// After a run the menu opens on the main screen without a slide, so the Complete calls that a
// slide would end with are made directly.
void MainMenuUIController::Start() {
    if (!GameManager::instance || !GameManager::instance->isPlayOnce) return;  // the introduction screen is in view
    if (container) container->anchoredPosition = {0, 0};
    isMainMenuShowing = true;
    if (pnlTopMenu) pnlTopMenu->OnHideComplete();
    if (pnlMainMenu) pnlMainMenu->OnShowComplete();
}

// Without a rectangle there is nothing to animate, but `done` still runs at once, so the flags and
// panel calls are not lost.
void MainMenuUIController::Move(engine::RectTransform* rt, Vec2 to, float time, Callback done) {
    if (!rt) {
        if (done) done();
        return;
    }
    // A new move replaces one still running on the same rectangle, or both would write its
    // position. SetTarget below is what lets this call find it.
    engine::Tween::KillTweensOf(rt);
    engine::Tween t = engine::Tween::To([rt] { return rt->anchoredPosition; }, [rt](Vec2 p) { rt->anchoredPosition = p; },
                                        to, time)
                          .SetTarget(rt)
                          .SetEase(engine::Ease::InOutSine);
    if (done) t.OnComplete(std::move(done));
}

void MainMenuUIController::MoveTopMenu(Callback cb) {
    isMainMenuShowing = false;
    isTopMenuShowing = true;
    if (pnlTopMenu) pnlTopMenu->OnShow();
    if (pnlMainMenu) pnlMainMenu->OnHide();
    engine::Handle<MainMenuUIController> self(this);
    Move(container.get(), {container ? container->anchoredPosition.x : 0, kTopMenuY}, kTopMoveTime, [self, cb] {
        // The caller's callback runs even if the controller has gone by then; the handle guards
        // just the steps after it.
        if (cb) cb();
        if (!self) return;
        if (self->pnlMainMenu) self->pnlMainMenu->OnHideComplete();
        if (self->pnlTopMenu) self->pnlTopMenu->OnShowComplete();
    });
}

void MainMenuUIController::MoveFromTopToMainMenu(Callback cb) {
    isTopMenuShowing = false;
    if (pnlMainMenu) pnlMainMenu->OnShow();
    if (pnlTopMenu) pnlTopMenu->OnHide();
    engine::Handle<MainMenuUIController> self(this);
    Move(container.get(), {container ? container->anchoredPosition.x : 0, 0}, kBackFromTopTime, [self, cb] {
        if (cb) cb();
        if (!self) return;
        // Set on arrival, not at the start, so during the slide neither the top nor the main
        // screen counts as showing.
        self->isMainMenuShowing = true;
        if (self->pnlMainMenu) self->pnlMainMenu->OnShowComplete();
        if (self->pnlTopMenu) self->pnlTopMenu->OnHideComplete();
    });
}

void MainMenuUIController::MoveToShop(Callback cb) {
    isMainMenuShowing = false;
    isShopShowing = true;
    if (pnlShop) pnlShop->OnShow();
    if (pnlMainMenu) pnlMainMenu->OnHide();
    // Cancels the container's slide for the balances. Both moves share time and easing, so halfway
    // the container is at kShopX / 2 and this child at -kShopX / 2, and the sum stays 0.
    if (auto* c = rtf_PanelAutoCenter.get()) Move(c, {-kShopX, c->anchoredPosition.y}, kShopMoveTime, {});
    engine::Handle<MainMenuUIController> self(this);
    Move(container.get(), {kShopX, 0}, kShopMoveTime, [self, cb] {
        if (cb) cb();
        if (!self) return;
        if (self->pnlShop) self->pnlShop->OnShowComplete();
        if (self->pnlMainMenu) self->pnlMainMenu->OnHideComplete();
    });
}

void MainMenuUIController::MoveFromShopToMainMenu(Callback cb) {
    isShopShowing = false;
    if (pnlMainMenu) pnlMainMenu->OnShow();
    if (pnlShop) pnlShop->OnHide();
    // Runs the counter-move backwards, ending at 0 together with the container, so the balances
    // stand still on the way back too.
    if (auto* c = rtf_PanelAutoCenter.get()) Move(c, {0, c->anchoredPosition.y}, kShopMoveTime, {});
    engine::Handle<MainMenuUIController> self(this);
    Move(container.get(), {0, 0}, kShopMoveTime, [self, cb] {
        if (cb) cb();
        if (!self) return;
        self->isMainMenuShowing = true;
        if (self->pnlMainMenu) self->pnlMainMenu->OnShowComplete();
        if (self->pnlShop) self->pnlShop->OnHideComplete();
    });
}

}  // namespace GameScripts
