/*
 * Answers the health's change event with Show, which starts a timer, tints the rig and emits
 * sparks. Update runs the timer down and clears the tint.
 */
#include "game/enemies/HitFlash.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/visual/ComfortLook.h"

namespace GameScripts {

using Handler = game::Event<int, int>::Handler;

void HitFlash::Awake() {
    if (!health) health = GetComponent<EnemyHealth>();
    if (EnemyHealth* h = health.get()) h->changeHealth.Add(Handler(this, &HitFlash::OnHealthChange));
}

void HitFlash::OnDestroy() {
    // The handler is built from the same object and method as in Awake, so that Remove can match
    // it.
    if (EnemyHealth* h = health.get()) h->changeHealth.Remove(Handler(this, &HitFlash::OnHealthChange));
}

void HitFlash::OnHealthChange(int, int) { Show(); }

// With flashes off the struck rig dims a little rather than lighting up white.
void HitFlash::Show() {
    // A hit during a flash restarts the full time instead of adding to it.
    _flashTime = flashDuration;
    const bool flashes = PlayerPrefManager::isFlashEnable();
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    if (rig && rig->skeleton())
        rig->skeleton()->flashColor = flashes ? engine::Color::White() : ComfortLook::Current().hitDim;
    SetFlash(flashes ? 1.f : ComfortLook::Current().hitDimAmount);
    // The upper end of Range is left out, hence the + 1: 8 and 14 give 8 to 14 sparks.
    if (engine::ParticleSystem* sparks = burst.get()) sparks->Emit(engine::Random::Range(burstMin, burstMax + 1));
}

void HitFlash::Update() {
    if (_flashTime <= 0) return;
    _flashTime -= engine::Time::deltaTime;
    if (_flashTime <= 0) SetFlash(0);
}

void HitFlash::OnDisable() {
    // Update does not run while disabled, so a flash left on would still show at the next enable.
    _flashTime = 0;
    SetFlash(0);
}

void HitFlash::SetFlash(float amount) const {
    engine::anim::SkeletonAnimation* rig = skeletonAnimation.get();
    if (rig && rig->skeleton()) rig->skeleton()->flash = amount;
}

}  // namespace GameScripts
