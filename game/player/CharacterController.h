#pragma once
#include "engine/core/Handle.h"
#include "game/audio/PlayerSound.h"
#include "game/player/BaseCharacterController.h"

namespace GameScripts {

// A running character with the hero's run, landing and jump sounds.
class CharacterController : public BaseCharacterController {
public:
    engine::Handle<game::PlayerSound> playerSound;

    void OnEnterState(CharacterState state) override;
};

}  // namespace GameScripts
