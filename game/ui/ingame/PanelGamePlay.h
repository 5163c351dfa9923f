#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/CollectiblesItemType.h"
#include "game/ui/ingame/FadeHealthBar.h"
#include "game/ui/ingame/HealthBar.h"
#include "game/ui/ingame/SkillReadyEffect.h"
#include "game/core/Subscription.h"

namespace GameScripts {

// The heads-up display of a run: distance, health, combo, the three action buttons with their fills, the
// one-run bonus buttons, pause and the progress mark toward the next boss. Gameplay code moves it through
// the setters; on its own it only reads the run controller's distance. Its references are set by the
// layout before it wakes.
class PanelGamePlay : public engine::Component {
public:
    static constexpr float kMetterRunInterval =
        0.2f;  // the distance text is rebuilt at most 5 times a second
    static constexpr float kComboHoldTime = 1.f;
    static constexpr float kComboFadeTime = 1.f;

    float showTime = 1, hideTime = 1;
    engine::Handle<engine::CanvasGroup> canvasGroup;  // the whole display
    engine::Handle<engine::Button> btPause, btBaseAttack, btSkill1, btSkill2, btHP, btShield, btMagnet;
    engine::Handle<SkillReadyEffect> ptcsSkillCanUse1, ptcsSkillCanUse2;
    engine::Handle<engine::Image> imgIconBaseAttack, imgIconSkill1, imgIconSkill2;
    engine::Handle<engine::Image> imgOverlayBaseAttack, imgOverlaySkill1, imgOverlaySkill2;
    engine::Handle<engine::Text> txtMetterRun, txtCombo;
    engine::Handle<engine::CanvasGroup> cvgCombo;
    engine::Handle<FadeHealthBar> playerHealthBar;
    engine::Handle<HealthBar> bossHealthBar;  // hidden until a boss battle starts
    engine::Handle<engine::RectTransform> rtfPlayerMark;
    engine::Handle<engine::Image> imgProgressFill;  // the bar filled up to the mark
    engine::Vec2 boss1Pos, boss2Pos, boss3Pos, boss4Pos;
    engine::Color colorDisableButton{1, 1, 1, 0.2f};
    // Bonus buttons shown at a reset are packed from here, each next one `bonusSpacing` further left (a
    // negative spacing packs them rightward, as the left-handed layout does).
    engine::Vec2 bonusRowPos{};
    float bonusSpacing = 92;
    engine::Tween tweenCombo;

    bool isShowing() const { return _isShowing; }
    float delaySetMetterRunText() const { return _delaySetMetterRunText; }
    const std::string& metterRunText() const { return sbMetterRun; }

    void OnShow();
    void OnHide();
    void SetMetterRun(int m);
    void SetPlayerHealth(float health);
    void SetCombo(int combo);
    void SetBaseAttackOverlay(float fill);
    void SetSkill1Overlay(float fill);
    void SetSkill2Overlay(float fill);
    void SetBaseAttackInteractable(bool on);
    void SetSkill1Interactable(bool on);
    void SetSkill2Interactable(bool on);
    void ReportProgress(int boss, float progress);
    void ResetValue();
    void OnClickPause();
    void OnClickHP() { UseBonus(btHP, CollectiblesItemType::HealthItem); }
    void OnClickMagnet() { UseBonus(btMagnet, CollectiblesItemType::MagnetItem); }
    void OnClickShield() { UseBonus(btShield, CollectiblesItemType::ShieldItem); }

    void OnGameStateChange(GameState state);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override { OnApplicationPause(!focused); }
    void OnDestroy() override;

private:
    void Wire(const engine::Handle<engine::Button>& button, void (PanelGamePlay::*handler)());
    static void Wire(const engine::Handle<engine::Button>& button, void (*action)());
    void LoadIcons();
    void ShowBonusButtons();
    void UseBonus(const engine::Handle<engine::Button>& button, CollectiblesItemType item);
    void SetInteractable(const engine::Handle<engine::Button>& button,
                         const engine::Handle<engine::Image>& icon, bool on);
    void SetReadyEffect(const engine::Handle<SkillReadyEffect>& effect, bool on);
    void ShowReadyEffect(const engine::Handle<SkillReadyEffect>& effect,
                         const engine::Handle<engine::Button>& button, bool show);
    void Fade(float to, float duration);

    float _delaySetMetterRunText = 0;
    engine::Tween _tweener;
    bool _isShowing = false;
    CustomMessage::Subscription _onGameStateChange;
    uint64_t _shownOnInputFrame = ~uint64_t{0};  // the Back press that resumed must not pause again
    std::string sbMetterRun;
};

}  // namespace GameScripts
