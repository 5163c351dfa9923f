/*
 * Moves a popup through showing, settled and hiding, with three flags deciding which calls are
 * taken. OnShow enters the stack at once, and OnCompleteShow opens the popup to presses. OnHide
 * closes it to presses at once, but the place on the stack is kept until OnCompleteHide. Without a
 * box, each completion runs inside the call that started it.
 */
#include "game/ui/menu/PanelPopupBase.h"

#include "engine/core/GameObject.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

void PanelPopupBase::Awake() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
}

void PanelPopupBase::OnDestroy() {
    _slide.Kill();
    // A popup destroyed while showing has not reached OnCompleteHide, so it gives up its stack
    // place here.
    PopupController::Leave(this);
}

bool PanelPopupBase::isTop() const { return _isShowing && showIndex == PopupController::popupShowingCount(); }

void PanelPopupBase::SetInteractable(bool on) {
    if (!canvasGroup) return;
    canvasGroup->interactable = on;
    canvasGroup->blocksRaycasts = _isShowing;  // a showing popup keeps the screen below from presses
}

void PanelPopupBase::OnShow() {
    if (_isShowing) return;
    _isShowing = true;
    _isHiding = _isSettled = false;
    gameObject()->SetActive(true);
    showIndex = PopupController::Enter(this);
    SetInteractable(false);
    if (box) Slide(kSlideOffset, 0, showTime, engine::Ease::OutQuart, &PanelPopupBase::OnCompleteShow);
    else OnCompleteShow();
}

void PanelPopupBase::OnHide() {
    if (!_isShowing || _isHiding) return;
    _isHiding = true;
    SetInteractable(false);
    // Starts from where the box is now, so hiding in the middle of the show slides on from there,
    // say from 300 to 800, without a jump to 0 first.
    if (box) Slide(box->anchoredPosition.y, kSlideOffset, hideTime, engine::Ease::InQuart, &PanelPopupBase::OnCompleteHide);
    else OnCompleteHide();
}

void PanelPopupBase::OnCompleteShow() {
    _isSettled = true;
    SetInteractable(true);
}

void PanelPopupBase::OnCompleteHide() {
    _isShowing = _isHiding = _isSettled = false;
    PopupController::Leave(this);
    showIndex = 0;
    gameObject()->SetActive(false);
}

void PanelPopupBase::BackButtonClosePopup() {
    if (isTop()) OnHide();
}

void PanelPopupBase::Slide(float fromY, float toY, float time, engine::Ease ease, void (PanelPopupBase::*then)()) {
    _slide.Kill();
    engine::RectTransform* rt = box.get();
    rt->anchoredPosition = {0, fromY};
    engine::Handle<PanelPopupBase> self(this);
    _slide = engine::Tween::To([rt] { return rt->anchoredPosition.y; }, [rt](float y) { rt->anchoredPosition.y = y; },
                               toY, time)
                 .SetTarget(rt)
                 .SetEase(ease)
                 .SetUpdate(true)
                 .OnComplete([self, then] {
                     // A call through a member pointer is still virtual, so a derived
                     // OnCompleteShow or OnCompleteHide runs.
                     if (self) (self.get()->*then)();
                 });
}

}  // namespace GameScripts
