#pragma once
#include "game/enemies/BossLilith.h"
#include "game/enemies/BossState.h"

namespace GameScripts {

// The barrage: after a wind-up, volleys of 1 to 3 orbs every 0.5 to 1.5 s until the barrage's count is
// spent, while she wanders about her side of the view; then the finish and the next plan. The pause before
// a volley carries over from one barrage to the next.
class BossLilithRangeAttackType1 : public BossState<BossLilith> {
public:
    static constexpr engine::Vec2 kVolleyPause{0.5f, 1.5f};
    static constexpr int kMaxVolley = 3;

    using BossState::BossState;
    int attackCount = 0;
    float delayAttack = 0;
    bool isCanAttack = false;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnAnimationComplete(engine::anim::TrackEntry& trackEntry) override;

private:
    void Volley();
};

}  // namespace GameScripts
