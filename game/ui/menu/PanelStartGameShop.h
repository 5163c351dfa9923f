#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/StartBonusItemType.h"
#include "game/ui/menu/BasePanelUI.h"

namespace GameScripts {

// The start-of-run shop after Fight: bonus items for the coming run at one price each, coins for a video once
// every five minutes, and its own Fight, which pays and starts the run through the story scene. Items whose
// scene is not built yet (the zone skip before the second stage exists) are not offered.
class PanelStartGameShop : public BasePanelUI {
public:
    static constexpr double kCoinVideoWaitSeconds = 5 * 60;
    static constexpr engine::Vec2 kItemPointerOffset{0, 27};

    struct ItemToggle {
        StartBonusItemType itemType = StartBonusItemType::Shield;
        engine::Handle<engine::Toggle> tgButton;
    };

    engine::Handle<engine::CanvasGroup> m_cvg;
    engine::Handle<engine::Text> txtCostPerItem, txtTotalCost, txtCoin;
    engine::Handle<engine::Button> btBack, btFight, btWatchAdsGetCoin;
    std::vector<ItemToggle> arrItemToggle;
    int coinWatchAds = 500;
    int costPerItem = 500;
    int totalCost = 0;

    // Whether the item can be sold: an item that leads to a scene not yet in the game is not.
    static bool IsOffered(StartBonusItemType type);
    // Whether the coin video may be offered now: five minutes since the last one on the trusted clock.
    static bool IsCoinVideoDue();
    // The tutorial steps that lead through this shop into the tutorial's run (its first time, or a tutorial run
    // that was never finished): the items are free and the pointer shows the way.
    static bool InTutorial();

    bool isShowing() const override { return _isShowing; }
    bool isSettled() const override { return _isShowing && !_starting; }

    void Show() override;
    void Hide() override;
    void OnStartItemChange(StartBonusItemType itemType, bool v);
    void CalTotalCost();
    void OnClickFight();
    void OnClickBack();
    void OnClickWatchAdsGetCoin();

    void Awake() override;
    void Update() override;

private:
    void PointAtFirstItem();
    void SetVisible(bool on);
    void ShowCoin();

    bool _isShowing = false;
    bool _starting = false;  // Fight has paid: the run is on its way
};

}  // namespace GameScripts
