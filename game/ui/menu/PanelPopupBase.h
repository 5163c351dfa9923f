#pragma once
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

// Base of every popup. Showing puts it on the popup stack (PopupController) with its place `showIndex`; it
// takes presses once its show has ended, and leaves the stack when its hide has ended. With a `box`, showing
// slides the box in from 800 above and hiding slides it back out, in real time, so popups move while the
// game is paused.
class PanelPopupBase : public UIPanel {
public:
    static constexpr float kSlideOffset = 800;

    int showIndex = 0;
    engine::Handle<engine::CanvasGroup> canvasGroup;  // found on the same object when it wakes
    engine::Handle<engine::RectTransform> box;         // the sliding part, if any
    float showTime = 1, hideTime = 1;

    bool isShowing() const override { return _isShowing; }
    bool isSettled() const override { return _isShowing && !_isHiding && _isSettled; }
    bool isHiding() const { return _isHiding; }
    // On top of the popup stack: Back closes this one.
    bool isTop() const;

    // Nothing when already showing; else onto the stack, active, and the box slides in.
    virtual void OnShow();
    // Only while showing and not already hiding: no more presses, and the box slides out.
    virtual void OnHide();
    virtual void OnCompleteShow();
    virtual void OnCompleteHide();
    // The Back key: only the top popup hides.
    virtual void BackButtonClosePopup();

    void Awake() override;
    void OnDestroy() override;

private:
    void Slide(float fromY, float toY, float time, engine::Ease ease, void (PanelPopupBase::*then)());
    void SetInteractable(bool on);

    bool _isShowing = false, _isHiding = false, _isSettled = false;
    engine::Tween _slide;
};

}  // namespace GameScripts
