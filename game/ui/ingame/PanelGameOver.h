#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

class PanelTryCharacter;

// The end of a run: its summary and score, the coins it paid in (shown counting up to twice the count), a
// chest graded by the bosses killed that a rewarded video opens, and Restart or Menu. By the time it opens the
// run's coins are in the store; the chest pays into the store only.
class PanelGameOver : public UIPanel {
public:
    static constexpr float kScaleFrom = 1.5f, kScaleTime = 1, kCountTime = 1, kFadeTime = 1;
    static constexpr float kBadgeDelay = 2, kBadgeShakeTime = 1, kBadgeStrength = 10, kBadgeRandomness = 90;
    static constexpr int kBadgeVibrato = 10;

    engine::Handle<PanelTryCharacter> pnlTryCharacter;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::RectTransform> box;  // the part that scales in
    engine::Handle<engine::Button> btRestart, btExit, btWatchAds;
    engine::Handle<engine::Text> txtDistanceNumber, txtComboNumber, txtCoinCollectNumber, txtGemCollectNumber,
        txtCollectFromChest, txtTrapsNumberAndScore, txtUnitNumberAndScore, txtBossNumberAndScore, txtTotalScore;
    engine::Handle<engine::RectTransform> tfDoubleReward;
    engine::Handle<engine::GameObject> gojChestClose, gojChestOpen;
    std::array<engine::Handle<engine::GameObject>, 3> starChest;
    bool isCanShowTryHero = false;

    int currentCollectCoin() const { return _currentCollectCoin; }
    int numberStarChest() const { return _numberStarChest; }
    bool isShowing() const override { return _isShowing; }
    bool isSettled() const override { return _isShowing && canvasGroup && canvasGroup->interactable; }

    void OnShow();
    void RestartGame();
    void Exit();
    void WatchAdsOpenChest();
    // The chest's rewarded video watched to the end.
    void OpenChest();
    void ImmediatelyHide();

    // The chest grade for `bosses` killed: 0 up to one boss, then one more per boss up to 2.
    static int ChestGrade(int bosses);

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowSummary();
    void CountUp(engine::Tween& tween, engine::Text* text, int from, int to);
    void KillMotion();

    engine::Tween _scale, _fade, _score, _badge, _coins, _gems;
    engine::Vec2 _badgeHome{};
    int _currentCollectCoin = 0;
    int _numberStarChest = 0;
    bool _isShowing = false;
};

}  // namespace GameScripts
