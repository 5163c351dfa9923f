#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/menu/BasePanelUI.h"

namespace GameScripts {

class PanelStartGameShop;
class PanelTopMenu;

// The main panel: the hero row (PanelChooseCharacter), Fight, the balances, the fold-out side menu (settings,
// achievements, the leaderboard, credits) and Back, which asks whether to quit. Every arrival on it counts toward the rating
// prompt.
class PanelMainMenu : public BasePanelUI {
public:
    static constexpr engine::Vec2 kFightPointerOffset{0, 18};

    engine::Handle<PanelStartGameShop> pnlStartGameShop;
    engine::Handle<PanelTopMenu> pnlTopMenu;
    engine::Handle<engine::Toggle> tgMenu;
    engine::Handle<engine::RectTransform> sideMenu;  // the buttons the toggle folds out
    engine::Handle<engine::Button> btBack, btFight, btSetting, btAchievement, btLeaderboard, btCredit;
    engine::Handle<engine::Text> txtSoulNumber, txtCoin, txtGem;
    engine::Handle<engine::CanvasGroup> cvg;

    // Whether the arrival that read `count` from the store asks for a rating: 3, 6, 9, 15 ... but not 12, 24 ...
    static bool IsRatePromptDue(int count, bool isRated);

    bool isShowing() const override;
    bool isSettled() const override;

    void OnShow() override;
    void OnHide() override;
    void OnShowComplete() override;
    void OnHideComplete() override;
    void ShowBalances();
    // Points the tutorial at the control of the menu's tutorial step.
    void ShowTut();

    void OnClickBack();
    void OnClickFight();
    void OnClickSetting();
    void OnCreditClick();
    void OnAchievementClick();
    // Signs the player in first when needed.
    void OnLeaderboardClick();
    void TgMainMenu(bool v);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnBalanceChange(int);
    bool MainShowing() const;
    bool _settled = false;
};

}  // namespace GameScripts
