#pragma once
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/menu/UIPanel.h"

namespace GameScripts {

class PanelGameOver;

// The rebirth offer after a death: for 5 s of game time the hero can come back for coins (once a run), for
// souls (at a price rising with each) or for a rewarded video (once a run); a full-screen advert over it holds
// the game and so its countdown. The countdown running out, or the close cross, leads to the game over.
// Balances are read from the store when it opens, after the death has banked the run's coins, and again at
// every payment, so nothing read earlier is ever written back.
class PanelReborn : public UIPanel {
public:
    static constexpr float kCountdown = 5, kRefreshInterval = 0.5f;

    float showTime = 0.5f, hideTime = 0.5f;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Text> txtCoinReborn, txtSoulReborn, txtSoul, txtCoin, txtGem, txtCountdown;
    engine::Handle<engine::Button> btRebornWatchAds, btRebornCoin, btRebornSoul, btClose;
    engine::Handle<PanelGameOver> pnlGameOver;

    float countDowValue() const { return _countDowValue; }
    bool isPauseCountDow() const { return _isPauseCountDow; }
    int rebornCoinPrice() const { return _rebornCoin; }
    int rebornSoulPrice() const { return _rebornSoul; }
    bool isShowing() const override { return _isShowing; }
    bool isSettled() const override { return _isShowing && canvasGroup && canvasGroup->interactable; }

    void OnShow();
    void OnClickRebornCoin();
    void OnClickRebornBySoul();
    void OnClickRebornWatchAds();
    void OnClickExit();
    void OnBuyCoinSuccess();
    void OnHide();
    void ImmediateHide();
    // Balances from the store into the texts.
    void UpdateCoin();

    void Awake() override;
    void Update() override;
    void OnDestroy() override { _fade.Kill(); }

private:
    void Resume() { _isPauseCountDow = false; }
    void Reborn();
    void Fade(float to, float duration, bool deactivateAtEnd);

    engine::Tween _fade;
    int _currentSoul = 0, _currentCoin = 0, _currentGem = 0;
    int _rebornCoin = 0, _rebornSoul = 0;
    float _countDowValue = 0, _delayUpdate = 0;
    bool _isPauseCountDow = true;
    bool _isShowing = false;
};

}  // namespace GameScripts
