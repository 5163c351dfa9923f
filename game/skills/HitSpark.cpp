#include "game/skills/HitSpark.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/PhysicsLayers.h"

namespace GameScripts {

void HitSpark::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!sparks || other.gameObject()->layer != game::Layer::Enemy) return;
    // Between the attack and the enemy, so a wide hit box still sparks on the body it struck.
    const engine::Rect box = other.bounds();
    const engine::Vec2 enemy{box.x + box.w / 2, box.y + box.h / 2};
    const engine::Vec2 self = transform().position();
    sparks->transform().SetPosition({(self.x + enemy.x) / 2, (self.y + enemy.y) / 2});
    sparks->Emit(count);
}

}  // namespace GameScripts
