/*
 * Sets up Medusa's states and looks after the two beams that her ranged attack uses. The ready
 * state leads to that attack, which pulses the beams each frame and shows or hides them by colour.
 * The line renderers themselves are not switched off here, so clear colours are what hides them.
 */
#include "game/enemies/BossMedusa.h"

#include "engine/core/Math.h"
#include "game/enemies/BossMedusaDie.h"
#include "game/enemies/BossMedusaRangeAttack.h"
#include "game/enemies/BossMedusaReadyRangeAttack.h"
#include "game/enemies/BossTypeAMeleAttack.h"
#include "game/progress/QuestManager.h"

namespace GameScripts {

BossMedusa::BossMedusa() = default;
BossMedusa::~BossMedusa() = default;

void BossMedusa::Awake() {
    BossTypeA::Awake();
    meleAttackState = std::make_unique<BossTypeAMeleAttack>(*this);
    readyRangeAttackState = std::make_unique<BossMedusaReadyRangeAttack>(*this);
    rangeAttackState = std::make_unique<BossMedusaRangeAttack>(*this);
    dieState = std::make_unique<BossMedusaDie>(*this);
    // Keeps the beams invisible until the first ranged attack colours them.
    SetBeamColours(engine::Color::Clear(), engine::Color::Clear());
}

void BossMedusa::ResetValue() {
    BossTypeA::ResetValue();
    for (const auto& beam : {rangeAttackLazer1, rangeAttackLazer2})
        if (engine::LineRenderer* line = beam.get()) line->startColor = engine::Color::Clear();
}

void BossMedusa::ReportWakeUp() {
    QuestManager::modifyPropertyValue(TrackingPropertyName::WakeUpBossMedusaCount, ModifyType::ADD, 1);
}

// Halfway through the pulse, 0.125 / 0.25 = 0.5 gives a factor of 0.4.
float BossMedusa::beamWidth() const {
    return engine::Mathf::Lerp(kBeamWidthMin, kBeamWidthMax, currentTimeChangeLazerSizel / timeChangeLazerSizel);
}

void BossMedusa::PulseBeams(float dt) {
    // The phase runs up and down between 0 and 0.25, turning on the frame it reaches or passes an
    // end. The direction takes effect from the next call.
    currentTimeChangeLazerSizel += static_cast<float>(pingPongDirect) * dt;
    if (currentTimeChangeLazerSizel >= timeChangeLazerSizel) pingPongDirect = -1;
    else if (currentTimeChangeLazerSizel <= 0) pingPongDirect = 1;
    const float width = beamBaseWidth * beamWidth();
    for (const auto& beam : {rangeAttackLazer1, rangeAttackLazer2})
        if (engine::LineRenderer* line = beam.get()) line->startWidth = line->endWidth = width;
}

void BossMedusa::SetBeamColours(engine::Color start, engine::Color end) const {
    // A beam that is not assigned or no longer exists is skipped, so the other still works.
    for (const auto& beam : {rangeAttackLazer1, rangeAttackLazer2})
        if (engine::LineRenderer* line = beam.get()) {
            line->startColor = start;
            line->endColor = end;
        }
}

}  // namespace GameScripts
