#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/ui/menu/PanelTopMenu.h"

namespace GameScripts {

// The credits page; its Back returns to the main panel.
class PanelCredit : public engine::Component {
public:
    engine::Handle<PanelTopMenu> pnlTopMenu;
    engine::Handle<engine::Button> btBack;

    PanelCredit() { _wantsUpdate = false; }
    void Awake() override;
};

}  // namespace GameScripts
