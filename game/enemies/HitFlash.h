#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/EnemyHealth.h"

namespace GameScripts {

// Shows that a hit landed: the struck rig flashes white for a moment (or, with flashes switched off, dims
// gently) and a burst of sparks in the attacker's colour flies off. Shows every hit its health accepts.
class HitFlash : public engine::Component {
public:
    engine::Handle<EnemyHealth> health;
    engine::Handle<engine::anim::SkeletonAnimation> skeletonAnimation;  // flashes
    engine::Handle<engine::ParticleSystem> burst;                      // sparks, tinted by its start colour
    float flashDuration = 0.06f;
    int burstMin = 8, burstMax = 14;  // sparks per hit, both included

    bool isFlashing() const { return _flashTime > 0; }
    void Show();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnHealthChange(int currentHealth, int fullHealth);
    void SetFlash(float amount) const;

    float _flashTime = 0;
};

}  // namespace GameScripts
