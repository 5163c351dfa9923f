#pragma once
#include <string>

#include "game/enemies/EnemyTable.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Transform;
namespace anim {
class SkeletonAnimation;
}
}  // namespace engine

namespace GameScripts {
class EnemyHealth;
class HitFlash;
}  // namespace GameScripts

namespace game {

// The enemy, trap and enemy-shot templates, from content/enemies/enemies.json: "Enemies/Enemy_Blazer",
// "Traps/Trap_Barrier", "Projectiles/AntbowArrow" and the rest. Enemies and traps carry no culler, so they
// can stand on platforms as authored children; shots go home to the pool named in the table.
class EnemyTemplates {
public:
    static void Register(const std::string& path = GameScripts::EnemyTable::kPath);

    using Hit = GameScripts::EnemyTable::HitFlashSettings;
    static engine::GameObject* BuildEnemy(const GameScripts::EnemyTable::Enemy& e, const Hit& hit,
                                          engine::Transform* parent);
    static engine::GameObject* BuildTrap(const GameScripts::EnemyTable::Trap& t, const Hit& hit,
                                         engine::Transform* parent);
    static engine::GameObject* BuildProjectile(const GameScripts::EnemyTable::Projectile& p,
                                               engine::Transform* parent);

    // A rig drawn facing +x, mirrored when `faceLeft` (enemies face the hero, who comes from the left),
    // playing "idle".
    static engine::anim::SkeletonAnimation* AddRig(engine::GameObject* go, const std::string& rig,
                                                   const char* sortingLayer, bool faceLeft);
    // A trigger box of the table's size and offset on `go`.
    static engine::BoxCollider2D* AddTrigger(engine::GameObject* go, const GameScripts::EnemyTable::Box& box);
    // The white flash and the sparks in the hero's accent colour that every accepted hit shows.
    static GameScripts::HitFlash* AddHitFlash(engine::GameObject* go, GameScripts::EnemyHealth* health,
                                              engine::anim::SkeletonAnimation* rig,
                                              const GameScripts::EnemyTable::Box& body, const Hit& hit);
};

}  // namespace game
