/*
 * Links an enemy with its health and sound components and resets its health on enabling;
 * components set beforehand are kept.
 */
#include "game/enemies/BaseEnemy.h"

namespace GameScripts {

void BaseEnemy::Awake() {
    if (!health) health = GetComponent<EnemyHealth>();
    // The health needs this link back to its enemy; an owner already set stays.
    if (health && !health->baseEnemy) health->baseEnemy = this;
    if (!soundPlay) soundPlay = GetComponent<game::SoundPlay>();
}

void BaseEnemy::OnEnable() {
    ResetValue();
}

void BaseEnemy::isImmuneDamage(bool immune) {
    if (health) health->isImmuneDamage = immune;
}

void BaseEnemy::ResetValue() {
    if (health) health->ResetValue();
}

void BaseEnemy::PlaySound(int clip) const {
    if (soundPlay) soundPlay->PlayOneShot(clip);
}

}  // namespace GameScripts
