#pragma once
#include "game/player/DamageMessage.h"

namespace GameScripts {

// Edger's blade aura: cuts an enemy the moment it enters, and among the enemies that stay inside deals one
// hit per delayDmg in all, on one timer for the whole aura.
class Char1Skill1 : public DamageMessage {
public:
    static constexpr float kDelayDmg = 1;

    float delayDmg = kDelayDmg;

    Char1Skill1() { _wantsUpdate = true; }
    float currentDelayDmg() const { return _currentDelayDmg; }

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    bool Hit(engine::Collider2D& other);

    float _currentDelayDmg = 0;
};

}  // namespace GameScripts
