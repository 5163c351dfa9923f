/*
 * Turns a box search on the enemy layer into a list of distinct enemies worth a bolt, written into
 * the caller's own span.
 */
#include "game/skills/thor/StrikeTargets.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/EnemyDamageReceiver.h"

namespace GameScripts {

bool StrikeTargets::IsStrikeable(const engine::GameObject* enemy) {
    if (!enemy || !enemy->activeInHierarchy()) return false;
    const auto* health = enemy->GetComponent<EnemyDamageReceiver>();
    return health && health->CanBeStruck();
}

int StrikeTargets::Find(engine::Vec2 center, engine::Vec2 size, std::span<engine::GameObject*> out,
                        const engine::GameObject* except) {
    std::array<engine::Collider2D*, kSearchRoom> found{};
    // Filtering comes after the query, so traps and dying enemies also use up the 16 places.
    const int hits = engine::Physics2D::OverlapBoxNonAlloc(center, size, 0, found,
                                                           engine::LayerMask::Of(game::Layer::Enemy));
    int n = 0;
    for (int i = 0; i < hits && n < static_cast<int>(out.size()); ++i) {
        engine::GameObject* enemy = found[static_cast<size_t>(i)] ? found[static_cast<size_t>(i)]->gameObject() : nullptr;
        // An empty slot gives a null enemy, which IsStrikeable turns away.
        if (enemy == except || !IsStrikeable(enemy)) continue;
        // An enemy with two colliders can be found twice; only the n entries written so far are
        // compared.
        if (std::find(out.begin(), out.begin() + n, enemy) != out.begin() + n) continue;
        out[static_cast<size_t>(n++)] = enemy;
    }
    return n;
}

}  // namespace GameScripts
