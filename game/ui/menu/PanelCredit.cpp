/*
 * Sends a Back click on through the linked PanelTopMenu, and does nothing once either panel is
 * gone.
 */
#include "game/ui/menu/PanelCredit.h"

namespace GameScripts {

void PanelCredit::Awake() {
    engine::Handle<PanelCredit> self(this);
    if (btBack) btBack->onClick.AddListener([self] {
        if (self && self->pnlTopMenu) self->pnlTopMenu->MoveToMainMenu();
    });
}

}  // namespace GameScripts
