#pragma once
#include <memory>
#include <string>

#include "engine/core/LiveInstances.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/BossTypeA.h"

namespace GameScripts {

// The second stage's boss: a gorgon who either lashes out at close range or settles at a firing point,
// charges for a moment and holds two beams from her eyes along the ground, hurting the hero in ticks while
// they touch him. Her death plays out before the stage may end.
class BossMedusa : public BossTypeA, public engine::LiveInstances<BossMedusa> {
public:
    static constexpr float kBeamRange = 20;  // how far the beams reach when nothing stops them
    static constexpr float kBeamGap = 0.5f;  // the second beam runs this much longer
    static constexpr float kBeamWidthMin = 0.35f, kBeamWidthMax = 0.45f;
    static constexpr float timeChangeLazerSizel = 0.25f;  // half period of the width pulse

    BossMedusa();
    ~BossMedusa() override;

    std::unique_ptr<game::SpineBaseState> readyRangeAttackState;
    std::string readyRangeAttackAnimationName = "ready";
    engine::Handle<engine::LineRenderer> rangeAttackLazer1, rangeAttackLazer2;
    engine::Handle<engine::ParticleSystem> efxHitPlayer;
    float rangeAttackTime = 1.5f;
    float rangeAttackDelayDmg = 0.25f;
    float rangeAttackDmg = 0.75f;
    float beamBaseWidth = 1;  // the beams' width before the pulse multiplies it
    float currentTimeChangeLazerSizel = 0;
    int pingPongDirect = 1;

    // One frame of the width pulse: both beams between 0.35 and 0.45 times their base width, up and down every
    // 0.25 s.
    void PulseBeams(float dt);
    void SetBeamColours(engine::Color start, engine::Color end) const;
    float beamWidth() const;

    void ResetValue() override;
    void Awake() override;

protected:
    game::SpineBaseState* FirstRangeAttackState() override { return readyRangeAttackState.get(); }
    void ReportWakeUp() override;
};

}  // namespace GameScripts
