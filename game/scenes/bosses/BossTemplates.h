#pragma once
#include <optional>
#include <string>

#include "game/enemies/BossTable.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The boss kinds from content/enemies/bosses.json, registered by name ("HorseMan", ...), with their
// shots ("Projectiles/<key>", going home to the enemy pool) and their death and contact effects
// ("Efx/<key>", in the effect pool).
class BossTemplates {
public:
    // With `everyBoss`, each boss's path builds that boss instead (a boss tried on any stage); an unknown
    // name is logged and changes nothing.
    static void Register(const std::string& path = GameScripts::BossTable::kPath,
                         const std::optional<std::string>& everyBoss = std::nullopt);

    static engine::GameObject* BuildBoss(const GameScripts::BossTable::Boss& b, engine::Transform* parent);
    static engine::GameObject* BuildShot(const GameScripts::BossTable::Shot& s, engine::Transform* parent);
};

}  // namespace game
