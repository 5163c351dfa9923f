#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

// The screen the menu opens on when no run has been started since launch: a pulsing "touch to play" that
// brings the main panel down into view.
class PanelIntroduce : public UIPanel {
public:
    static constexpr float kHideDelay = 2;

    engine::Handle<engine::RectTransform> rtfTouchPlay;
    engine::Handle<engine::Button> btTouchToPlay;

    bool isShowing() const override { return isActiveAndEnabled() && !_leaving; }

    void OnClickPlay();
    void Awake() override;
    void Update() override;

private:
    bool _leaving = false;
};

}  // namespace GameScripts
