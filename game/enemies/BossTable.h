#pragma once
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/Math.h"
#include "game/core/PoolKey.h"
#include "game/enemies/BossSpeed.h"
#include "game/enemies/EnemyTable.h"

namespace GameScripts {

// The authored bosses, their shots and their effects (content/enemies/bosses.json). A boss is one of the
// four kinds; each reads the fields its kind uses. Bad values are reported with their field and defaulted.
struct BossTable {
    static constexpr const char* kPath = "enemies/bosses.json";

    enum class Kind { HorseMan, Medusa, Slender, Lilith };
    struct Boss {
        std::string name;  // what a stage names its boss by
        Kind kind = Kind::HorseMan;
        std::string rig;
        std::string soundSet;
        int health = 20;
        EnemyTable::Box body;
        BossSpeed moveSpeed;
        engine::Vec2 rangeOffsetIdlePosX{-4, -2}, rangeOffsetIdlePosY{-1, 1};
        engine::Vec2 offsetSpawnPos{3, 0};
        engine::Vec2 rangeIdleTime{1, 1.5f}, rangeWaitNextAttackTime{2.5f, 4};
        engine::Vec2 meleAttackOffset{1, 1};
        engine::Color blood{0.48f, 0.05f, 0.05f, 1};
        engine::Color soul{1, 1, 1, 1};  // the soul escaping while it dies
        // Type-A bosses.
        EnemyTable::Box meleHitBox;
        int meleDamage = 1;
        float meleAttackDuration = 0.1f;
        float offsetRangeAttackPosY = 0;
        engine::Vec2 shotPoint{};  // where shots appear, from the feet
        CustomPool::PoolKey deathEffect = CustomPool::PoolKey::None;
        float deathEffectLift = 0;
        // Medusa.
        std::vector<engine::Vec2> beamPoints;  // her eyes: the two beams start here
        engine::Color beamColour{0.5f, 1, 0.55f, 1};
    float beamWidth = 1;
        float rangeAttackTime = 1.5f, rangeAttackDelayDmg = 0.25f, rangeAttackDmg = 0.75f;
        // Slender.
        int numberRangeAttack = 2;
        // Lilith: the bands of heights (from the camera) her barrage flies in.
        std::vector<engine::Vec2> listRangeOffsetXAttackSkill1;
    };
    enum class MoveKind { Straight, StraightTarget, AutoTarget };
    struct Shot {
        CustomPool::PoolKey key = CustomPool::PoolKey::None;
        std::string rig;
        MoveKind move = MoveKind::Straight;
        bool barrage = false;  // Lilith's orb: hurts by itself and can be knocked back
        float speed = 6;
        int damage = 1;
        bool weave = false;
        float weaveSpeed = 0, weaveDuration = 1;
        float spin = 200;
        float cullOffsetX = 1;
        CustomPool::PoolKey contactEffect = CustomPool::PoolKey::None;
        EnemyTable::Box body;
    };
    struct Effect {
        CustomPool::PoolKey key = CustomPool::PoolKey::None;
        engine::Color colourA = engine::Color::White(), colourB = engine::Color::White();
        int count = 20;
        float lifetime = 0.8f;
        float speed = 4;
        float radius = 0.3f;
    };

    std::vector<Boss> bosses;
    std::vector<Shot> shots;
    std::vector<Effect> effects;

    static BossTable Load(const std::string& path = kPath);
    static BossTable Parse(engine::ContentFile& file);
    const Boss* Find(const std::string& name) const;
};

}  // namespace GameScripts
