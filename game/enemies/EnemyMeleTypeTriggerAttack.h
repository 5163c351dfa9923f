#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/enemies/EnemyTypeTriggerAttack.h"

namespace GameScripts {

// A close-range fighter: attacks while the hero is inside its reach box, and its hit box is live between
// the attack's `eventAttack` and `eventEndAttack`.
class EnemyMeleTypeTriggerAttack : public EnemyTypeTriggerAttack {
public:
    static constexpr float _delayCheckTargetTime = 0.05f;  // seconds between reach tests

    std::string eventEndAttack = "eventEndAttack";
    engine::Handle<engine::GameObject> gojMeleAttackCollider;  // carries a damage sender aimed at the hero
    engine::Vec2 detectSize{1, 1};
    engine::Vec2 detectOffset{};  // from the enemy's position to the centre of the reach box

    void OnDeath() override;
    void ResetValue() override;

protected:
    void HandleEvent(engine::anim::TrackEntry& entry, const engine::anim::Event& e) override;
    void FindTarget() override;

private:
    void SetHitBox(bool on) const;

    float _currentDelayCheckTargetTime = 0;
};

}  // namespace GameScripts
