#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/enemies/NormalEnemy.h"

namespace GameScripts {

// Hurts the hero who runs into it. The hero's attacks can destroy it, and one that breaks on contact
// (`despawnOnTrigger`) is destroyed by touching him. Either way it counts as a destroyed trap, not as a kill,
// and it stays down (hidden, harmless) until its platform is placed again.
class Trap : public NormalEnemy {
public:
    Trap() { _wantsUpdate = false; }

    engine::Handle<engine::GameObject> m_Sprite;  // the visible part
    bool despawnOnTrigger = false;
    int damage = 1;

    void KillUnitCount() override;
    void OnDeath() override;
    // Also shows the trap again.
    void ResetValue() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ShowSprite(bool on) const;
};

}  // namespace GameScripts
