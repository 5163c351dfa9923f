/*
 * Runs the end-of-run screen, from its entrance animation to the chest and the two ways out.
 * OnShow resets the chest, computes the doubled coin figure and starts a chain of tweens whose
 * completions start the number counts. _isShowing gates the button handlers, and the canvas group
 * accepts input only once the fade has finished. Opening the chest writes to the player's store
 * and moves the displayed totals. Restarting may first be held up by a popup or a trial offer, and
 * ImmediatelyHide stops the tweens before the object is switched off.
 */
#include "game/ui/ingame/PanelGameOver.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameController.h"
#include "game/run/GameManager.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/ui/HudIcons.h"
#include "game/ui/ingame/ChestTable.h"
#include "game/ui/ingame/PanelTryCharacter.h"
#include "game/ui/ingame/PanelWidgets.h"
#include "game/ui/menu/PopupController.h"
#include "game/ui/menu/RewardedVideo.h"

namespace GameScripts {

using engine::Vec2;

// The result indexes the chest stars and the chest table: 0 or 1 boss gives 0, 2 give 1, and 3 or
// more give 2.
int PanelGameOver::ChestGrade(int bosses) { return bosses <= 1 ? 0 : std::clamp(bosses - 1, 0, 2); }

void PanelGameOver::Awake() {
    if (btRestart) btRestart->onClick.AddListener([this] { RestartGame(); });
    if (btExit) btExit->onClick.AddListener([this] { Exit(); });
    if (btWatchAds) btWatchAds->onClick.AddListener([this] { WatchAdsOpenChest(); });
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    if (tfDoubleReward) {
        // The shake moves the badge, so its authored place is saved here and restored on each
        // showing; otherwise a shake cut short would leave it displaced.
        _badgeHome = tfDoubleReward->anchoredPosition;
        tfDoubleReward->gameObject()->SetActive(false);
    }
}

void PanelGameOver::OnDestroy() { KillMotion(); }

void PanelGameOver::KillMotion() {
    for (engine::Tween* t : {&_scale, &_fade, &_score, &_badge, &_coins, &_gems}) t->Kill();
}

// Replaces any count already running on the same tween. The running value lives in a shared_ptr
// because the getter and setter outlive this call and must see the same number.
void PanelGameOver::CountUp(engine::Tween& tween, engine::Text* text, int from, int to) {
    tween.Kill();
    if (!text) return;
    auto value = std::make_shared<int>(from);
    text->text = std::to_string(from);
    tween = engine::Tween::To([value] { return *value; },
                              [value, text](int v) {
                                  *value = v;
                                  text->text = std::to_string(v);
                              },
                              to, kCountTime)
                .SetTarget(text);
}

void PanelGameOver::OnShow() {
    gameObject()->SetActive(true);  // wakes it the first time: its buttons and the badge's place are set up
    const GameController* run = GameController::instance.get();
    isCanShowTryHero = true;
    // RestartGame tests whether this count is odd to decide on offering a trial hero, so it must
    // go up once per game over.
    if (GameManager::instance) ++GameManager::instance->playGameCount;
    const int coins = run ? run->coinCount : 0;
    // Display figure only: 150 collected coins are shown counting up to 300. Nothing is written to
    // the store here.
    _currentCollectCoin = coins * 2;
    if (txtCollectFromChest) txtCollectFromChest->text.clear();
    if (btWatchAds) btWatchAds->gameObject()->SetActive(true);
    if (gojChestClose) gojChestClose->SetActive(true);
    if (gojChestOpen) gojChestOpen->SetActive(false);
    _numberStarChest = ChestGrade(run ? run->bossKillCount : 0);
    // Stars are cumulative: grade 0 lights the first, and grade 2 lights all three.
    for (size_t i = 0; i < starChest.size(); ++i)
        if (starChest[i]) starChest[i]->SetActive(_numberStarChest >= static_cast<int>(i));

    // Tweens left from an earlier showing would otherwise keep writing to the scale, alpha and
    // texts reset below.
    KillMotion();
    const int total = run ? run->GetTotalScore() : 0;
    if (box) {
        box->transform().SetLocalScale({kScaleFrom, kScaleFrom});
        // The score starts counting only when the box has finished shrinking from 1.5 to 1, so it
        // reads 0 for that first second.
        _scale = engine::Tween::Scale(box->transform(), 1.f, kScaleTime).OnComplete([this, total] {
            CountUp(_score, txtTotalScore.get(), 0, total);
        });
    }
    if (txtTotalScore) txtTotalScore->text = "0";
    if (canvasGroup) {
        engine::CanvasGroup* group = canvasGroup.get();
        group->alpha = 0;
        // Input stays off until the fade completes, which is also the moment isSettled turns true.
        _fade = engine::Tween::Fade(
                    group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, kFadeTime)
                    .OnComplete([group] { group->interactable = group->blocksRaycasts = true; });
    }
    if (txtGemCollectNumber) txtGemCollectNumber->text = "0";
    if (txtCoinCollectNumber) txtCoinCollectNumber->text = std::to_string(coins);
    if (tfDoubleReward) {
        engine::RectTransform* badge = tfDoubleReward.get();
        badge->gameObject()->SetActive(false);
        badge->anchoredPosition = _badgeHome;
        // The badge stays hidden for the 2 second delay, appears as the shake starts, and a second
        // later the coins count up to the doubled figure. The target is read from the member when
        // the shake ends, so a chest opened before then is already included.
        _badge = engine::Tween::Shake(
                     badge, [badge] { return badge->anchoredPosition; },
                     [badge](Vec2 p) { badge->anchoredPosition = p; }, kBadgeShakeTime,
                     {kBadgeStrength, kBadgeStrength}, kBadgeVibrato, kBadgeRandomness, true)
                     .SetDelay(kBadgeDelay)
                     .OnStart([badge] { badge->gameObject()->SetActive(true); })
                     .OnComplete([this, coins] { CountUp(_coins, txtCoinCollectNumber.get(), coins, _currentCollectCoin); });
    }
    ShowSummary();
    _isShowing = true;
}

void PanelGameOver::ShowSummary() {
    const GameController* run = GameController::instance.get();
    if (!run) return;
    auto set = [](const engine::Handle<engine::Text>& text, const std::string& value) {
        if (text) text->text = value;
    };
    set(txtDistanceNumber, std::to_string(static_cast<int>(run->metterRun)));
    set(txtComboNumber, std::to_string(run->comboCount));
    set(txtTrapsNumberAndScore,
        Texts::Format("gameover.count_times", run->trapKillCount, GameConstant::scorePerTrapDestroy));
    set(txtUnitNumberAndScore,
        Texts::Format("gameover.count_times", run->unitKillCount, GameConstant::scorePerUnitKill));
    set(txtBossNumberAndScore,
        Texts::Format("gameover.count_times", run->bossKillCount, GameConstant::scorePerBossKill));
}

void PanelGameOver::WatchAdsOpenChest() {
    if (!_isShowing) return;
    // The chest opens from the video's callback, by which time the panel may have closed;
    // OpenChest therefore checks _isShowing again.
    RewardedVideo::Show(this, {}, [this] { OpenChest(); });
}

void PanelGameOver::OpenChest() {
    if (!_isShowing || (gojChestOpen && gojChestOpen->activeSelf())) return;  // once per game over
    // The grade was fixed in OnShow, so the draw matches the stars on display.
    ChestReward reward = ChestTable::Current().Draw(_numberStarChest);
    // Into the store only: the run's coin count is banked twice over and must not carry the chest.
    if (reward.isGem) {
        PlayerPrefManager::SetGem(PlayerPrefManager::GetGem() + reward.amount);
        if (txtCollectFromChest)
            txtCollectFromChest->text = Texts::Format("gameover.chest_gems", reward.amount);
        CountUp(_gems, txtGemCollectNumber.get(), 0, reward.amount);
    } else {
        PlayerPrefManager::SetCoin(PlayerPrefManager::GetCoin() + reward.amount);
        if (txtCollectFromChest)
            txtCollectFromChest->text = Texts::Format("gameover.chest_coins", reward.amount);
        _coins.Kill();
        // Continues from the doubled figure: 300 shown plus a chest of 50 counts from 300 to 350.
        // The member is raised afterwards because both arguments need its old value.
        CountUp(_coins, txtCoinCollectNumber.get(), _currentCollectCoin, _currentCollectCoin + reward.amount);
        _currentCollectCoin += reward.amount;
    }
    if (btWatchAds) btWatchAds->gameObject()->SetActive(false);
    if (gojChestClose) gojChestClose->SetActive(false);
    if (gojChestOpen) gojChestOpen->SetActive(true);
}

void PanelGameOver::RestartGame() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    GameManager* manager = GameManager::instance.get();
    // Raven in tryCharacter stands for no trial in progress. A trial hero who is still locked
    // cannot be restarted with: accepting the popup leaves the run, and declining keeps this panel
    // open.
    if (manager && manager->tryCharacter != PlayerName::Raven) {
        if (!HeroSkillLibrary::Get(manager->tryCharacter)->isUnlocked()) {
            PopupController::ShowPopup(Texts::Get("popup.trial_restart"), OnYes([] {
                                           if (GameController::instance) GameController::instance->ExitGame();
                                       }),
                                       OnNo());
            return;
        }
        // Bought during the trial: the hero is the player's own now.
        PlayerPrefManager::SetLastUnlockedChoosedPlayer(manager->tryCharacter);
        // Ends the trial, so the next restart skips this branch.
        manager->tryCharacter = PlayerName::Raven;
    } else if (isCanShowTryHero && manager && manager->playGameCount % 2 == 1) {
        // Cleared before the offer so that it is tried at most once per showing. If the offer
        // panel opens, this press stops there and a later one restarts; if Show returns false, the
        // restart goes ahead at once.
        isCanShowTryHero = false;
        if (pnlTryCharacter && pnlTryCharacter->Show()) return;
    }
    // Hiding comes first, so tweens and input are off before the run is rebuilt.
    ImmediatelyHide();
    if (GameController::instance) GameController::instance->RestartGame();
}

void PanelGameOver::Exit() {
    if (!_isShowing) return;
    game::AudioController::SoundClickButton();
    if (GameController::instance) GameController::instance->ExitGame();
}

void PanelGameOver::ImmediatelyHide() {
    KillMotion();
    _isShowing = false;
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    if (pnlTryCharacter) pnlTryCharacter->ImmediatelyHide();
    gameObject()->SetActive(false);
}

}  // namespace GameScripts
