/*
 * Decides in Awake whether this visit counts as a new login day, and pays the chests on Claim.
 * CountVisit works on its arguments alone; Awake feeds it the stored time and count, stores the
 * new ones, then shows the panel or holds it for ShowWhenClear.
 */
#include "game/ui/menu/PanelDailyLoginBonus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/audio/AudioController.h"
#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/ui/menu/MenuWidgets.h"
#include "game/ui/menu/RewardPayout.h"

namespace GameScripts {

namespace {
constexpr DateTime::Ticks kTwoDays = std::chrono::hours(48);
}

PanelDailyLoginBonus::Visit PanelDailyLoginBonus::CountVisit(DateTime now, DateTime last, int storedCount) {
    if (now < last || now.Date() == last.Date()) return {false, storedCount};
    // Within two days of the start of the last visit's day is the next calendar day.
    const bool nextDay = now - last.Date() < kTwoDays;
    // After a visit on Monday at 23:50, Tuesday 00:10 is 24h10m from Monday's start and adds one;
    // Wednesday 00:00 is exactly 48h from it and starts again at 1. A negative stored count is
    // taken as 0.
    return {true, nextDay ? std::max(storedCount, 0) + 1 : 1};
}

void PanelDailyLoginBonus::Awake() {
    PanelPopupBase::Awake();
    engine::Handle<PanelDailyLoginBonus> self(this);
    if (btClaim) btClaim->onClick.AddListener([self] {
        if (self) self->OnClickClaim();
    });
    if (btExit) btExit->onClick.AddListener([self] {
        if (self) self->OnClickExit();
    });
    const DateTime now = PlayerPrefManager::Now();
    const Visit visit = CountVisit(now, PlayerPrefManager::GetLastLoginTime(), PlayerPrefManager::GetDailyLoginCount());
    dailyLoginCount = visit.dailyLoginCount;
    if (!visit.counts) {
        gameObject()->SetActive(false);
        return;
    }
    // Stored before the panel shows, even when it has to wait, so another Awake on the same date
    // does not count again.
    PlayerPrefManager::SetDailyLoginCount(dailyLoginCount);
    PlayerPrefManager::SetLastLoginTime(now);
    if (txtLoginDayNumber) txtLoginDayNumber->text = Texts::Format("login.day", dailyLoginCount);
    // Read here, so waitsForCue must be set before Awake runs.
    if (!waitsForCue) {
        OnShow();
        return;
    }
    _waiting = true;
    gameObject()->SetActive(false);
}

void PanelDailyLoginBonus::ShowWhenClear() {
    if (!_waiting) return;
    _waiting = false;
    OnShow();
}

void PanelDailyLoginBonus::OnClickClaim() {
    if (_claimed || !_claimGuard.Accept()) return;
    game::AudioController::SoundClickButton();
    _claimed = true;
    SetShown(btClaim, false);
    // Day 3 opens the first three chests; with seven chests, day 9 opens all seven.
    const size_t paid = std::min(arrChest.size(), static_cast<size_t>(std::max(dailyLoginCount, 0)));
    for (size_t i = 0; i < paid; ++i) {
        ChestReward& c = arrChest[i];
        SetShown(c.chest, false);
        SetShown(c.openChest, true);
        // One draw serves both the payout and the label, so the two agree.
        const int n = engine::Random::Range(c.minReward, c.maxReward);
        RewardPayout::Pay(c.rewardType, n);
        if (c.txtReward) c.txtReward->text = RewardPayout::Text(c.rewardType, n);
    }
}

void PanelDailyLoginBonus::OnClickExit() {
    game::AudioController::SoundClickButton();
    OnHide();
}

}  // namespace GameScripts
