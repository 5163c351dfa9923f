#pragma once
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

// Base of the menu screens (main panel, top area, shop, start-of-run shop). Every step does nothing here.
class BasePanelUI : public UIPanel {
public:
    virtual void Show() {}
    virtual void Hide() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnShowComplete() {}
    virtual void OnHideComplete() {}
};

}  // namespace GameScripts
