#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/menu/BasePanelUI.h"

namespace GameScripts {

// The area above the main panel with its two pages, settings and credits; one shows at a time.
class PanelTopMenu : public BasePanelUI {
public:
    enum class TopMenu { Credit = 0, Setting = 1 };

    engine::Handle<engine::CanvasGroup> cvgSetting, cvgCredit;

    bool isShowing() const override;
    bool isSettled() const override { return isShowing() && _settled; }

    void OpenTopMenu(TopMenu topMenu);
    void OpenSettingImediate() { Open(cvgSetting); }
    void OpenCreditImediate() { Open(cvgCredit); }
    void HideAllPanel();
    void MoveToMainMenu();

    void OnShow() override;
    void OnHide() override { _settled = false; }
    void OnShowComplete() override { _settled = true; }
    void OnHideComplete() override;
    void Update() override;

private:
    void Open(const engine::Handle<engine::CanvasGroup>& page);
    bool _settled = false;
};

}  // namespace GameScripts
