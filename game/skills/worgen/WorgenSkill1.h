#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/player/CharacterController.h"
#include "game/player/JumpRequest.h"

namespace GameScripts {

class PlayerController;

// Worgen's werewolf form: a controller of its own and a larger figure of its own on the hero's object, so it
// runs the hero's own body: the camera, damage, pick-ups, distance and portals keep following the hero.
// While it lasts the hero's controller is off and his figure hidden; the form carries on from the hero's
// speed and motion and hands them back when it goes.
class WorgenSkill1 : public CharacterController {
public:
    std::string animRageTransform = "animSkill1";
    std::string animationMeleeAttack = "animationMeleeAttack";
    engine::Handle<PlayerController> player;
    engine::Handle<engine::GameObject> figure;  // the werewolf's rig, on a child of the hero

    bool isSpawned() const { return _isSpawned; }

    void Spawn();
    void Despawn();
    void PlayAnimMeleeAttack();
    void ResetValue() override;
    // Each spawn resets the form; the first one must not be undone by a late start.
    void Start() override {}
    void Update() override;

protected:
    // The hero's own pending tap: he is not there to take it while the form runs.
    void ReadJumpRequest() override;
    void ConsumeJumpRequest() override;

private:
    void TakeOverMotion();
    JumpRequest& Request();

    JumpRequest _ownRequest;  // only without a hero
    bool _isSpawned = false;
};

}  // namespace GameScripts
