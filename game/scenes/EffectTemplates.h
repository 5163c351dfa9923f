#pragma once
#include <functional>

#include "game/core/PoolKey.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

// Effect art: dust, bursts, sparkles and glows. The Add* functions put one visual on an object (so hero and item
// templates can carry them); Register() makes the pooled effects under "Efx/<pool key>", each handing itself
// back to the effect pool once it has played.
class EffectTemplates {
public:
    using Visual = std::function<engine::ParticleSystem*(engine::GameObject*)>;

    static void Register();
    // A pooled effect under "Efx/<key>": `visual` puts its look on a fresh object, which goes back to its
    // pool `lifetime` seconds after it was taken.
    static void RegisterPooled(CustomPool::PoolKey key, float lifetime, Visual visual);

    static engine::ParticleSystem* AddLandingDust(engine::GameObject* go);
    static engine::ParticleSystem* AddDoubleJumpRing(engine::GameObject* go);
    static engine::ParticleSystem* AddCollectSparkle(engine::GameObject* go);
    // The hero's own effects: the dust behind his feet while he runs, and blood on hurt and death.
    static engine::ParticleSystem* AddRunDust(engine::GameObject* go);
    static engine::ParticleSystem* AddBlood(engine::GameObject* go, int burst);
    // A cyan wisp with a trail: the soul that flies from a broken soul box to the hero.
    static void AddSoulWisp(engine::GameObject* go);
    // Cage splinters and cyan sparks thrown out when a soul box breaks; played by the box itself.
    static engine::ParticleSystem* AddSoulBoxBreak(engine::GameObject* go);
};

}  // namespace game
