#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/BaseEnemy.h"

namespace GameScripts {

// An enemy of the run (not a boss): dies with its effects and sound, and its kill is counted for the score
// and the quests.
class NormalEnemy : public BaseEnemy {
public:
    std::vector<engine::Handle<engine::ParticleSystem>> listPtsDeadEfx;

    // The kill bookkeeping: one monster for the quests and one unit kill for the run.
    virtual void KillUnitCount();
    void OnDeath() override;
    // Also stops the death effects.
    void ResetValue() override;
};

}  // namespace GameScripts
