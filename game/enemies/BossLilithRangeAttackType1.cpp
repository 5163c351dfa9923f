/*
 * Runs the barrage in three clips: a wind-up, a loop during which orbs fly, and a finish that
 * leads to the next plan. The isCanAttack flag opens the firing and wandering in OnUpdate when the
 * wind-up completes, and Volley closes it when the orbs are spent.
 */
#include "game/enemies/BossLilithRangeAttackType1.h"

#include <algorithm>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace GameScripts {

void BossLilithRangeAttackType1::OnEnter() {
    _boss.isIdle = false;
    isCanAttack = false;
    // A copy, so that a change of health cannot alter the barrage under way.
    attackCount = _boss.numberProjectileRangeAttackType1;
    _boss.PlayAnimation(_boss.rangeAttackType1_1Name, false);
    _boss.GetIdlePos();
    if (game::BossSound* sound = _boss.bossSound()) sound->SkillSound(0, true);
}

void BossLilithRangeAttackType1::OnAnimationComplete(engine::anim::TrackEntry& trackEntry) {
    const std::string& name = trackEntry.AnimationName();
    if (name == _boss.rangeAttackType1_1Name) {
        isCanAttack = true;
        _boss.PlayAnimation(_boss.rangeAttackType1_2Name, true);
    } else if (name == _boss.rangeAttackType1_3Name) {
        _boss.GetWaitNextAttackTime();
        _boss.MakeAttack();
    }
}

void BossLilithRangeAttackType1::OnUpdate() {
    if (!isCanAttack) return;
    delayAttack -= engine::Time::deltaTime;
    if (delayAttack <= 0) {
        delayAttack = engine::Random::Range(kVolleyPause.x, kVolleyPause.y);
        Volley();
    }
    if (_boss.IsNearLocal(_boss.localIdlePos)) _boss.GetIdlePos();
    else _boss.MoveLocalTowards(_boss.localIdlePos, _boss.moveSpeed.forward);
}

// The finish comes one pause after the last orbs. With 5 orbs and rolls of 3 and 3, the volleys
// are 3 and 2, and the third call finds none left and plays the finish.
void BossLilithRangeAttackType1::Volley() {
    if (attackCount <= 0) {
        isCanAttack = false;
        _boss.PlayAnimation(_boss.rangeAttackType1_3Name, false);
        return;
    }
    const int n = std::min(engine::Random::Range(1, kMaxVolley + 1), attackCount);  // {1, 2, 3}
    attackCount -= n;
    for (int i = 0; i < n; ++i) _boss.AttackSkill1(i);
}

void BossLilithRangeAttackType1::OnExit() {
    if (game::BossSound* sound = _boss.bossSound()) sound->StopSound();
}

}  // namespace GameScripts
