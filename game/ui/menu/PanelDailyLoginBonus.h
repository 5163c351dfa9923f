#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/RewardType.h"
#include "game/progress/DateTime.h"
#include "game/ui/menu/PanelPopupBase.h"
#include "game/ui/menu/PressGuard.h"

namespace GameScripts {

// The daily login bonus: on the first menu visit of a calendar day it counts the day (one more after
// yesterday's visit, back to 1 after a gap) and shows; Claim opens one chest per counted day, each paying
// its authored reward. The day is counted when the panel shows, not when the player claims. A clock that
// reads earlier than the last counted visit (moved back) counts nothing and shows nothing.
class PanelDailyLoginBonus : public PanelPopupBase {
public:
    struct ChestReward {
        engine::Handle<engine::GameObject> chest, openChest;
        engine::Handle<engine::Text> txtReward;
        RewardType rewardType = RewardType::Coin;
        int minReward = 0, maxReward = 1;
    };

    engine::Handle<engine::Text> txtLoginDayNumber;
    engine::Handle<engine::Button> btExit, btClaim;
    std::vector<ChestReward> arrChest;
    int dailyLoginCount = 0;
    // Set when something else may be asked first as the menu opens (the advert consent): a counted bonus then
    // stays hidden until ShowWhenClear, so a new player answers one question at a time.
    bool waitsForCue = false;

    // Whether the bonus shows on a visit at `now` after the last counted visit `last`, and the day count then.
    struct Visit {
        bool counts;
        int dailyLoginCount;
    };
    static Visit CountVisit(DateTime now, DateTime last, int storedCount);

    void OnClickClaim();
    void OnClickExit();
    bool claimed() const { return _claimed; }

    // Decided as the menu is made, so the bonus is there before the first screen takes a press (with
    // `waitsForCue`, before the first press after the cue).
    void Awake() override;
    // The cue: shows a counted bonus that was kept waiting; nothing otherwise.
    void ShowWhenClear();

private:
    bool _waiting = false;
    PressGuard _claimGuard;
    bool _claimed = false;
};

}  // namespace GameScripts
