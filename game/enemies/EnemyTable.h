#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"

namespace GameScripts {

// The authored enemies, traps and enemy shots (content/enemies/enemies.json): their stats, reach, boxes,
// rigs, sounds and death effects. A bad entry is reported with its field and skipped or defaulted.
struct EnemyTable {
    static constexpr const char* kPath = "enemies/enemies.json";

    struct Box {
        engine::Vec2 size{1, 1};
        engine::Vec2 offset{};  // from the object's origin (its feet)
    };
    struct DeathEffect {
        engine::Color colourA = engine::Color::White(), colourB = engine::Color::White();
        int count = 12;
        engine::ParticleLook look = engine::ParticleLook::Circle;
        engine::Vec2 speed{1.5f, 3};  // min, max
        float gravity = -8;
    };
    enum class Kind { Melee, Ranged };
    struct Enemy {
        CustomPool::PoolKey key = CustomPool::PoolKey::None;
        Kind kind = Kind::Melee;
        std::string rig;
        int health = 1;
        int damage = 1;
        float delayAttack = 1;
        Box body;
        engine::Vec2 detectSize{1, 1}, detectOffset{};  // melee reach box
        Box hitBox;                                      // melee hit box
        float detectRange = 10;                          // ranged sight line
        engine::Vec2 shotPoint{};
        CustomPool::PoolName shotPool = CustomPool::PoolName::PoolEnemy;
        CustomPool::PoolKey shotKey = CustomPool::PoolKey::AntbowArrow;
        std::vector<std::string> sounds;  // clip names: death, attack
        DeathEffect death;
    };
    struct Trap {
        CustomPool::PoolKey key = CustomPool::PoolKey::None;
        std::string rig;
        int health = 1;
        int damage = 1;
        bool despawnOnTrigger = false;
        Box body;
        std::vector<std::string> sounds;
        DeathEffect death;
    };
    struct Projectile {
        CustomPool::PoolKey key = CustomPool::PoolKey::None;
        std::string rig;
        CustomPool::PoolName pool = CustomPool::PoolName::PoolEnemy;
        engine::Vec2 velocity{-8, 0};
        int damage = 1;
        float cullOffsetX = 1;
        Box body;
    };
    struct HitFlashSettings {
        float duration = 0.06f;
        int burstMin = 8, burstMax = 14;
    };

    HitFlashSettings hitFlash;
    std::vector<Enemy> enemies;
    std::vector<Trap> traps;
    std::vector<Projectile> projectiles;

    static EnemyTable Load(const std::string& path = kPath);
    static EnemyTable Parse(engine::ContentFile& file);

    // Readers the boss table shares: a box (a flat size is reported and defaulted), an int field of at least
    // `min`, and a pool key other than None (reported and empty otherwise).
    static Box ReadBox(const engine::ContentFile::Node& n);
    static int ReadAtLeast(const engine::ContentFile::Node& parent, const std::string& field, int min, int fallback);
    static std::optional<CustomPool::PoolKey> ReadKey(const engine::ContentFile::Node& n);
    // "colours": [a] or [a, b]; one colour serves as both.
    static void ReadColours(const engine::ContentFile::Node& n, engine::Color& a, engine::Color& b);
    // Each entry of `list` read by `read` (an optional of T); entries it refuses are left out.
    template <typename T, typename Read>
    static void ReadList(const engine::ContentFile::Node& list, std::vector<T>& out, Read read) {
        for (size_t i = 0; i < list.size(); ++i)
            if (auto item = read(list[i])) out.push_back(std::move(*item));
    }

    // Each keyed entry of `list`: an entry without a valid pool key is reported and left out; the others are
    // filled by `fill(node, entry)`.
    template <typename T, typename Fill>
    static void ReadKeyedList(const engine::ContentFile::Node& list, std::vector<T>& out, Fill fill) {
        ReadList(list, out, [&fill](const engine::ContentFile::Node& n) -> std::optional<T> {
            std::optional<CustomPool::PoolKey> key = ReadKey(n["key"]);
            if (!key) return std::nullopt;
            T entry;
            entry.key = *key;
            fill(n, entry);
            return entry;
        });
    }

    const Enemy* FindEnemy(CustomPool::PoolKey key) const;
    const Trap* FindTrap(CustomPool::PoolKey key) const;
    const Projectile* FindProjectile(CustomPool::PoolKey key) const;
};

}  // namespace GameScripts
