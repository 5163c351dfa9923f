#include "game/enemies/HitFlash.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace GameScripts {

using Handler = game::Event<int, int>::Handler;

void HitFlash::Awake() {
    if (!health) health = GetComponent<EnemyHealth>();
    if (EnemyHealth* h = health.get()) h->changeHealth.Add(Handler(this, &HitFlash::OnHealthChange));
}

void HitFlash::OnDestroy() {
    if (EnemyHealth* h = health.get()) h->changeHealth.Remove(Handler(this, &HitFlash::OnHealthChange));
}

void HitFlash::OnHealthChange(int, int) { Show(); }

void HitFlash::Show() {
    _flashTime = flashDuration;
    SetFlash(1);
    if (engine::ParticleSystem* sparks = burst.get()) sparks->Emit(engine::Random::Range(burstMin, burstMax + 1));
}

void HitFlash::Update() {
    if (_flashTime <= 0) return;
    _flashTime -= engine::Time::deltaTime;
    if (_flashTime <= 0) SetFlash(0);
}

void HitFlash::OnDisable() {
    _flashTime = 0;
    SetFlash(0);
}

void HitFlash::SetFlash(float amount) const {
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    if (rig && rig->skeleton()) rig->skeleton()->flash = amount;
}

}  // namespace GameScripts
