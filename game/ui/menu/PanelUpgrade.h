#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerName.h"
#include "game/ui/menu/HeroFigure.h"
#include "game/ui/menu/PressGuard.h"
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

class PanelChooseCharacter;
struct PlayerUpgradeInfo;

// The hero panel over the main panel: a locked hero's unlock page (for coins or gems), a coming-soon page, or an
// unlocked hero's four upgrade rows (base attack, skill 1, skill 2, health) with their prices and caps. Missing
// coins are offered for gems (the exact deficit); balances are read at each press.
class PanelUpgrade : public UIPanel {
public:
    static constexpr int kRows = 4;  // 0 base attack, 1 skill 1, 2 skill 2, 3 health
    struct Row {
        engine::Handle<engine::GameObject> gojMaxUpgrade;
        engine::Handle<engine::Button> btUpgrade;
        engine::Handle<engine::Text> txtNumber, txtPrice, txtName;
        engine::Handle<engine::Image> imgProgress, imgIcon;
    };

    engine::Handle<PanelChooseCharacter> pnlChooseHero;
    engine::Handle<engine::Button> btOpen, btBack;
    engine::Handle<engine::CanvasGroup> cvgMainMenu, m_cvg;
    engine::Handle<engine::GameObject> gojPnlUpgrade, gojPnlUnlock, gojPnlCommingSoon;
    engine::Handle<engine::Text> txtCoin, txtGem, txtHeroName, txtHeroDescription, txtUnlockPriceGem, txtUnlockPriceCoin;
    engine::Handle<engine::Button> btUnlockByGem, btUnlockByCoin;
    std::array<engine::Handle<HeroFigure>, kPlayerNameCount> listHeroImg;  // the showcase figure of each hero
    std::array<Row, kRows> rows;
    std::array<engine::Handle<engine::Toggle>, kPlayerNameCount> listTgChooseHero;
    PlayerName currentHeroIndex = PlayerName::Raven;
    bool isNeedChangeHeroImage = false;

    // The fill of a skill row: level c of a table of `entries`, as c / max(entries - 1, 1) within 0..1.
    static float SkillFill(int level, int entries);
    static bool IsUnlocked(const PlayerUpgradeInfo& info);

    bool isShowing() const override { return _isOpen; }
    bool isSettled() const override { return _isOpen && _settled; }

    void OnShow();
    void OnHide();
    // The tutorial's upgrade step on the main panel: the first hero chosen and the pointer at the open button.
    void ShowTut();
    void OnClickUnlockHeroByCoin();
    void OnClickUnlockHeroByGem();
    void OnUpgradeClick(int skillIndex);
    void UpdateInfo();
    void UpdateInfoSkill(int skillIndex);
    void OnHeroChoosed(bool value, int index);

    void Awake() override;
    void Update() override;

private:
    static bool InUpgradeStep();
    void PointAtBack();
    PlayerUpgradeInfo& info() const;
    void ShowBalances();
    void PlayShowcase();
    void Fade(engine::CanvasGroup* group, float to, float time, std::function<void()> done);
    void Unlock(int balance, bool gems);

    bool _isOpen = false, _settled = false;
    PressGuard _payUnlock;
    std::array<PressGuard, kRows> _payRow;
};

}  // namespace GameScripts
