#pragma once
#include "game/core/SpineBaseState.h"

namespace GameScripts {

// A state of one boss's state machine, holding the boss it drives (`Boss` is the boss's own kind).
template <typename Boss>
class BossState : public game::SpineBaseState {
public:
    explicit BossState(Boss& boss) : _boss(boss) {}

protected:
    Boss& _boss;
};

}  // namespace GameScripts
