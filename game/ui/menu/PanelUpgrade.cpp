/*
 * Shows one hero at a time and sells the hero's unlock or upgrades. OnShow and OnHide cross-fade
 * the panel with the main menu; _isOpen covers the whole visit, while _settled is true only
 * between the fades and gates purchases and closing. OnHeroChoosed sets currentHeroIndex, which
 * info, the painting methods and the purchases all read. A purchase checks the balance, stores and
 * announces the new one, applies the change and only then repaints. In the tutorial's upgrade
 * step, closing the panel completes the tutorial.
 */
#include "game/ui/menu/PanelUpgrade.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/run/GameConstant.h"
#include "game/run/GameManager.h"
#include "game/skills/HeroSkillLibrary.h"
#include "game/ui/HeroTexts.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/PanelChooseCharacter.h"
#include "game/ui/menu/PanelOverlayTutorial.h"
#include "game/ui/menu/PanelPopupBuyCoin.h"
#include "game/ui/menu/PopupController.h"

namespace GameScripts {

namespace {

void SetText(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
// std::to_string writes six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5". The point
// stops the trimming of zeros: 10 becomes "10." and then "10", not "1".
std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
// The "+N coins" toast after coins were bought for an unlock or an upgrade (nothing is bought with them yet).
std::function<void()> ToastBought(int deficit) {
    // The amount is captured by value, as the toast is shown long after the click has returned.
    return [deficit] {
        PopupController::ShowToast(Texts::Format("upgrade.coins_bought", deficit), ToastPost::Top);
    };
}

}  // namespace

// The share of the progress bar for a level counted from 0. With 5 entries, level 2 gives 2/4 =
// 0.5 and level 4 gives 1; a level of 5 would give 1.25 and is cut to 1. The divisor is at least
// 1, so a list of one entry or none does not divide by zero.
float PanelUpgrade::SkillFill(int level, int entries) {
    const int c = std::clamp(level, 0, std::max(entries, 0));
    return std::clamp(static_cast<float>(c) / static_cast<float>(std::max(entries - 1, 1)), 0.f, 1.f);
}

bool PanelUpgrade::IsUnlocked(const PlayerUpgradeInfo& info) {
    // A hero with no price counts as unlocked without any stored record.
    return info.unlockPrice <= 0 || PlayerPrefManager::CheckUnlockedPlayer(info.heroName);
}

// Follows currentHeroIndex and gives the library's own record, so upgrades made through it change
// that record. The result of Get is used unchecked: each hero that can be chosen must have an
// entry.
PlayerUpgradeInfo& PanelUpgrade::info() const { return *HeroSkillLibrary::Get(currentHeroIndex); }

void PanelUpgrade::Awake() {
    engine::Handle<PanelUpgrade> self(this);
    // Wraps each action in a handle check, so the actions themselves can take the panel by
    // reference.
    auto wire = [&](const engine::Handle<engine::Button>& b, std::function<void(PanelUpgrade&)> f) {
        if (b) b->onClick.AddListener([self, f] {
            if (self) f(*self);
        });
    };
    wire(btOpen, [](PanelUpgrade& p) { p.OnShow(); });
    wire(btBack, [](PanelUpgrade& p) { p.OnHide(); });
    wire(btUnlockByCoin, [](PanelUpgrade& p) { p.OnClickUnlockHeroByCoin(); });
    wire(btUnlockByGem, [](PanelUpgrade& p) { p.OnClickUnlockHeroByGem(); });
    for (int r = 0; r < kRows; ++r) wire(rows[static_cast<size_t>(r)].btUpgrade, [r](PanelUpgrade& p) { p.OnUpgradeClick(r); });
    for (size_t i = 0; i < listTgChooseHero.size(); ++i)
        if (auto* t = listTgChooseHero[i].get()) t->onValueChanged.AddListener([self, i](bool v) {
            if (self) self->OnHeroChoosed(v, static_cast<int>(i));
        });
    // Starts hidden and deaf to input; OnShow's fade turns both back on.
    if (m_cvg) m_cvg->alpha = 0, m_cvg->interactable = m_cvg->blocksRaycasts = false;
}

// Fades a group and then runs done. Without a group done runs at once, because the callers finish
// their state changes in it and would otherwise be stuck halfway.
void PanelUpgrade::Fade(engine::CanvasGroup* group, float to, float time, std::function<void()> done) {
    if (!group) {
        if (done) done();
        return;
    }
    // Opening and closing fade the same groups, so an older fade is stopped before it can pull
    // alpha the other way.
    engine::Tween::KillTweensOf(group);
    engine::Tween t = engine::Tween::Fade(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                                          to, time)
                          .SetUpdate(true);
    if (done) t.OnComplete(std::move(done));
}

void PanelUpgrade::OnShow() {
    auto* menu = MainMenuUIController::instance.get();
    if (_isOpen || !menu || !menu->isMainMenuShowing) return;
    game::AudioController::SoundClickButton();
    _isOpen = true;
    _settled = false;
    // PanelShop::Show reads this flag, which lets the shop be opened from here as well.
    menu->isUpgradeMenuShowing = true;
    currentHeroIndex = pnlChooseHero ? pnlChooseHero->currentChoosedPlayer : PlayerName::Raven;
    // Off while opening, so that taking the hero from the chooser does not select it there again;
    // the end of the fade turns it on.
    isNeedChangeHeroImage = false;
    if (auto* t = listTgChooseHero[static_cast<size_t>(currentHeroIndex)].get()) {
        // Turning on a toggle that is already on brings no change to report, so the hero is then
        // painted by a direct call.
        if (t->isOn()) OnHeroChoosed(true, static_cast<int>(currentHeroIndex));
        else t->SetIsOn(true);
    }
    ShowBalances();
    // The main menu stops taking input as the fade begins, while this panel accepts it only when
    // fully in, so neither reacts during the change.
    if (cvgMainMenu) cvgMainMenu->interactable = cvgMainMenu->blocksRaycasts = false;
    Fade(cvgMainMenu.get(), 0, 0.5f, {});
    engine::Handle<PanelUpgrade> self(this);
    Fade(m_cvg.get(), 1, 0.5f, [self] {
        if (!self) return;
        if (self->m_cvg) self->m_cvg->interactable = self->m_cvg->blocksRaycasts = true;
        self->isNeedChangeHeroImage = true;
        self->_settled = true;
        if (!InUpgradeStep()) return;
        PopupController::ShowToast(Texts::Get("tutorial.upgrade_here"), ToastPost::Top);
        MainMenuUIController::ShowTut(self->rows[0].btUpgrade.get(), {0, 0}, PanelOverlayTutorial::kPointLeft);
    });
}

bool PanelUpgrade::InUpgradeStep() { return GameManager::CurrentTutorialStep() == TutorialStep::UpgradeCharacter; }

void PanelUpgrade::ShowTut() {
    // The chooser is put on Raven, the same hero OnShow falls back on when there is no chooser,
    // before the pointer goes to the open button.
    if (pnlChooseHero) pnlChooseHero->Select(PlayerName::Raven);
    MainMenuUIController::ShowTut(btOpen.get(), {0, 0}, PanelOverlayTutorial::kPointRight);
}

void PanelUpgrade::PointAtBack() { MainMenuUIController::ShowTut(btBack.get(), {0, 0}, PanelOverlayTutorial::kPointLeft); }

void PanelUpgrade::OnHide() {
    // Closing waits for the opening fade to end. Clearing _settled below also turns away a second
    // press.
    if (!_isOpen || !_settled) return;
    game::AudioController::SoundClickButton();
    _settled = false;
    // Only interactable goes off now; the panel keeps blocking taps until it has faded out.
    if (m_cvg) m_cvg->interactable = false;
    engine::Handle<PanelUpgrade> self(this);
    Fade(cvgMainMenu.get(), 1, 0.5f, [self] {
        if (!self) return;
        if (self->cvgMainMenu) self->cvgMainMenu->interactable = self->cvgMainMenu->blocksRaycasts = true;
        if (auto* menu = MainMenuUIController::instance.get()) menu->isUpgradeMenuShowing = false;
        // _isOpen lasts until the main menu is fully back after 0.5 s, longer than this panel's
        // own 0.25 s, so OnShow cannot start in between.
        self->_isOpen = false;
    });
    Fade(m_cvg.get(), 0, 0.25f, [self] {
        if (self && self->m_cvg) self->m_cvg->blocksRaycasts = false;
        // The step is read when the fade ends, and moving it to Completed keeps this ending from
        // running on later visits.
        if (!InUpgradeStep()) return;
        MainMenuUIController::CompleteTut();
        if (GameManager::instance) GameManager::instance->tutorialStep(TutorialStep::Completed);
        PopupController::ShowToast(Texts::Get("tutorial.lets_fight"), ToastPost::Top);
    });
    // The row shows what the panel changed (an unlock enables Fight).
    if (pnlChooseHero) pnlChooseHero->Select(currentHeroIndex), pnlChooseHero->OnHeroChoosed(true, static_cast<int>(currentHeroIndex));
}

void PanelUpgrade::OnHeroChoosed(bool value, int index) {
    // The toggle being switched off reports too, with value false; only the newly chosen one
    // counts.
    if (!value || index < 0 || index >= kPlayerNameCount) return;
    currentHeroIndex = static_cast<PlayerName>(index);
    UpdateInfo();
    if (pnlChooseHero && isNeedChangeHeroImage) pnlChooseHero->Select(currentHeroIndex);
}

void PanelUpgrade::ShowBalances() {
    SetText(txtCoin, std::to_string(PlayerPrefManager::GetCoin()));
    SetText(txtGem, std::to_string(PlayerPrefManager::GetGem()));
}

// Paints one of three states: still in development, unlocked with its four rows, or locked with a
// description and a price. Each branch hides the other states' panels, so nothing of the previous
// hero's state remains.
void PanelUpgrade::UpdateInfo() {
    PlayerUpgradeInfo& hero = info();
    for (size_t i = 0; i < listHeroImg.size(); ++i) SetShown(listHeroImg[i], i == static_cast<size_t>(currentHeroIndex));
    SetText(txtHeroName, HeroTexts::Name(currentHeroIndex));
    SetShown(gojPnlCommingSoon, hero.isDeveloping);
    if (hero.isDeveloping) {
        SetShown(gojPnlUpgrade, false);
        SetShown(gojPnlUnlock, false);
        return;
    }
    const bool unlocked = IsUnlocked(hero);
    SetShown(gojPnlUpgrade, unlocked);
    SetShown(gojPnlUnlock, !unlocked);
    if (unlocked) {
        // Only rows 1 and 2 carry names that depend on the hero.
        SetText(rows[1].txtName, HeroTexts::SkillName(hero.skillData->skill1.skillName));
        SetText(rows[2].txtName, HeroTexts::SkillName(hero.skillData->skill2.skillName));
        for (int r = 0; r < kRows; ++r) UpdateInfoSkill(r);
        return;
    }
    SetText(txtHeroDescription, Texts::Get(hero.heroDescription));
    // The hero's currency decides which price and button appear; the two click handlers rely on
    // this and do not check it themselves.
    const bool gem = hero.moneyType == MoneyType::Gem;
    SetText(gem ? txtUnlockPriceGem : txtUnlockPriceCoin, std::to_string(hero.unlockPrice));
    SetShown(btUnlockByGem, gem);
    SetShown(btUnlockByCoin, !gem);
}

// Paints one row: 0 is the base attack, 1 and 2 are the skills, 3 is health. Each branch works out
// whether a step is left, its price and the bar; the shared end of the method shows them.
void PanelUpgrade::UpdateInfoSkill(int skillIndex) {
    if (skillIndex < 0 || skillIndex >= kRows) return;
    Row& row = rows[static_cast<size_t>(skillIndex)];
    PlayerUpgradeInfo& hero = info();
    bool canUpgrade = false;
    int price = 0;
    float fill = 0;
    if (skillIndex == 3) {
        const int h = PlayerPrefManager::GetCurrentHealth(currentHeroIndex);
        SetText(row.txtNumber, std::to_string(h));
        canUpgrade = h < GameConstant::maxHealth;
        price = GameConstant::GetCurrentPriceUpgradeHealth(h);
        // Health fills from zero, so 3 out of a maximum of 6 is half, whereas SkillFill treats the
        // first level as an empty bar.
        fill = std::clamp(static_cast<float>(h) / static_cast<float>(GameConstant::maxHealth), 0.f, 1.f);
    } else {
        SkillData& data = *hero.skillData;
        // The casts give the branches one common type, which the conditional operator cannot find
        // by itself among different derived classes.
        BaseSkillInfo& skill = skillIndex == 0 ? static_cast<BaseSkillInfo&>(data.baseAttack)
                                               : skillIndex == 1 ? static_cast<BaseSkillInfo&>(data.skill1) : data.skill2;
        const int entries = static_cast<int>(skillIndex == 0 ? data.baseAttack.upgradeInfo.size()
                                             : skillIndex == 1 ? data.skill1.upgradeInfo.size() : data.skill2.upgradeInfo.size());
        SetText(row.txtNumber, Number(skillIndex == 0 ? data.baseAttack.manaRestorePerHit()
                                      : skillIndex == 1 ? data.skill1.duration() : data.skill2.duration()));
        const int c = std::clamp(skill.upgradeNumber(), 0, entries);
        // Levels count from 0, so with 5 entries level 4 is the last. An empty list gives 0 < -1,
        // and the row shows as full.
        canUpgrade = c < entries - 1;
        price = skillIndex == 0 ? hero.currentUpgradePriceSkill0()
                : skillIndex == 1 ? hero.currentUpgradePriceSkill1() : hero.currentUpgradePriceSkill2();
        fill = SkillFill(c, entries);
    }
    SetShown(row.btUpgrade, canUpgrade);
    SetShown(row.gojMaxUpgrade, !canUpgrade);
    // At the cap the old price text stays, as the button it belongs to is hidden.
    if (canUpgrade) SetText(row.txtPrice, std::to_string(price));
    if (row.imgProgress) row.imgProgress->fillAmount = fill;
}

// The caller has just read balance in the currency that gems names and checked that it covers the
// price; neither is tested again here.
void PanelUpgrade::Unlock(int balance, bool gems) {
    PlayerUpgradeInfo& hero = info();
    if (gems) PlayerPrefManager::SetGem(balance - hero.unlockPrice);
    else PlayerPrefManager::SetCoin(balance - hero.unlockPrice);
    (gems ? GameManager::onGemChange : GameManager::onCoinChange).Invoke(balance - hero.unlockPrice);
    // Must come before UpdateInfo, which asks IsUnlocked whether to show the upgrade rows or the
    // price.
    PlayerPrefManager::SetUnlockedPlayer(currentHeroIndex, true);
    ShowBalances();
    UpdateInfo();
    if (pnlChooseHero) pnlChooseHero->OnHeroChoosed(true, static_cast<int>(currentHeroIndex));
    PlayShowcase();
    PopupController::ShowToast(Texts::Get("upgrade.success"), ToastPost::Top);
}

void PanelUpgrade::PlayShowcase() {
    if (auto* figure = listHeroImg[static_cast<size_t>(currentHeroIndex)].get()) figure->PlayAnim();
}

void PanelUpgrade::OnClickUnlockHeroByCoin() {
    // Accept is asked last, so a click refused for another reason never reaches it. The coin and
    // gem buttons share the one _payUnlock.
    if (!isSettled() || info().isDeveloping || IsUnlocked(info()) || !_payUnlock.Accept()) return;
    game::AudioController::SoundClickButton();
    const int coin = PlayerPrefManager::GetCoin();
    if (coin < info().unlockPrice) {
        // With 300 coins and a price of 1000 the popup is opened for 700. Buying them does not
        // unlock the hero; the player presses again.
        const int deficit = info().unlockPrice - coin;
        PopupController::ShowBuyCoinPopup(deficit, ToastBought(deficit));
        return;
    }
    Unlock(coin, false);
}

void PanelUpgrade::OnClickUnlockHeroByGem() {
    if (!isSettled() || info().isDeveloping || IsUnlocked(info()) || !_payUnlock.Accept()) return;
    game::AudioController::SoundClickButton();
    const int gem = PlayerPrefManager::GetGem();
    if (gem < info().unlockPrice) {
        // Missing gems bring only a message, with no offer to buy the difference as there is for
        // coins.
        PopupController::ShowPopup(Texts::Get("upgrade.not_enough_gems"));
        return;
    }
    Unlock(gem, true);
}

void PanelUpgrade::OnUpgradeClick(int skillIndex) {
    if (!isSettled() || skillIndex < 0 || skillIndex >= kRows || !IsUnlocked(info()) ||
        !_payRow[static_cast<size_t>(skillIndex)].Accept())
        return;
    // In the tutorial an accepted press on the first row sends the pointer to Back, before the cap
    // and the price are looked at.
    if (skillIndex == 0 && InUpgradeStep()) PointAtBack();
    PlayerUpgradeInfo& hero = info();
    const int coin = PlayerPrefManager::GetCoin();
    // Read once, as the cap test, the price and the new value for the health row must all start
    // from the same number.
    const int h = PlayerPrefManager::GetCurrentHealth(currentHeroIndex);
    const SkillData& d = *hero.skillData;
    const bool atMax = skillIndex == 0   ? const_cast<BaseAttackInfo&>(d.baseAttack).isMaxLevel()
                       : skillIndex == 1 ? const_cast<SkillInfo&>(d.skill1).isMaxLevel()
                       : skillIndex == 2 ? const_cast<SkillInfo&>(d.skill2).isMaxLevel()
                                         : h >= GameConstant::maxHealth;
    if (atMax) return;  // a row at its cap has no price
    // Taken before the upgrade is applied, so the player pays for the step shown in the row and
    // not for the one after it.
    const int p = skillIndex == 0 ? hero.currentUpgradePriceSkill0()
                  : skillIndex == 1 ? hero.currentUpgradePriceSkill1()
                  : skillIndex == 2 ? hero.currentUpgradePriceSkill2() : GameConstant::GetCurrentPriceUpgradeHealth(h);
    game::AudioController::SoundClickButton();
    if (coin < p) {
        PopupController::ShowBuyCoinPopup(p - coin, ToastBought(p - coin));
        return;
    }
    // With 500 coins and a price of 120, 380 is stored and announced before the upgrade is
    // applied.
    PlayerPrefManager::SetCoin(coin - p);
    GameManager::onCoinChange.Invoke(coin - p);
    if (skillIndex == 0) hero.UpgradeBaseAttack();
    else if (skillIndex == 1) hero.UpgradeSkill1();
    else if (skillIndex == 2) hero.UpgradeSkill2();
    else PlayerPrefManager::SetCurrentHealth(currentHeroIndex, h + 1);
    ShowBalances();
    // Only the bought row has changed, so the others are not repainted.
    UpdateInfoSkill(skillIndex);
    PlayShowcase();
    PopupController::ShowToast(Texts::Get("upgrade.success"), ToastPost::Top);
}

void PanelUpgrade::Update() {
    if (!isSettled() || !engine::Input::GetBackDown() || PopupController::isShowing()) return;
    // Back is ignored during the tutorial's upgrade step, where the player closes the panel with
    // btBack.
    if (GameManager::CurrentTutorialStep() != TutorialStep::UpgradeCharacter) OnHide();
}

}  // namespace GameScripts
