#pragma once
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SoundPlay.h"
#include "game/core/ResetValueObject.h"
#include "game/enemies/EnemyHealth.h"

namespace GameScripts {

// What every enemy, trap and boss shares: its health, its sounds (clip 0 its death, clip 1 its attack) and
// its body. It restores itself each time it is enabled and when the platform carrying it is placed again.
class BaseEnemy : public game::ResetValueObject {
public:
    static constexpr int kDeathClip = 0;
    static constexpr int kAttackClip = 1;

    engine::Handle<game::SoundPlay> soundPlay;
    engine::Handle<engine::Rigidbody2D> rigidBody;
    engine::Handle<EnemyHealth> health;

    bool isImmuneDamage() const { return health && health->isImmuneDamage; }
    void isImmuneDamage(bool immune);

    // Full health, not immune.
    void ResetValue() override;
    // Called by the health when it reaches 0.
    virtual void OnDeath() = 0;

    void Awake() override;
    void OnEnable() override;

protected:
    void PlaySound(int clip) const;
};

}  // namespace GameScripts
