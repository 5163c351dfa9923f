#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

struct PanelsLayout;

// Freezes the run and shows where the player stands: the run's distance and coins and the tracked quest's
// lines. Two halves slide in from the sides; Resume, Restart and Exit lead on. While it shows the game's time
// scale is 0, so all its own motion runs on real time.
class PanelPause : public UIPanel {
public:
    float showTime = 1, hideTime = 1;
    engine::Vec2 leftHidden{-430, 0}, rightHidden{865, 0};
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::RectTransform> pnlLeft, pnlRight;
    engine::Handle<engine::Button> btExit, btRestart, btResume;
    engine::Handle<engine::Text> txtDistanceRun, txtCoin;
    std::vector<engine::Handle<engine::Text>> txtQuest;

    bool isShowing() const override { return _isShowing; }
    bool isSettled() const override { return _isShowing && canvasGroup && canvasGroup->interactable; }
    void OnShow();
    void OnClickResume();
    void OnClickRestart();
    void OnClickExit();
    void OnHide();
    void ImmediatelyHide();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The panel, hidden, under `canvas` (after the display, so it draws over it).
    static PanelPause* Build(engine::Transform* canvas, const PanelsLayout& layout);

private:
    void Slide(engine::Vec2 left, engine::Vec2 right, float duration);
    void Fade(float to, float duration);
    void KillMotion();
    void HoldAudio(bool hold);

    engine::Tween _tweener, _slideLeft, _slideRight;
    bool _isShowing = false;
    bool _audioHeld = false;
    uint64_t _openedOnInputFrame = 0;  // the Back press that paused must not resume at once
};

}  // namespace GameScripts
