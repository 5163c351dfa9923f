#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/Math.h"
#include "game/core/ObjectPooling.h"
#include "game/core/PoolKey.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// One pooled coin group: its key and its alternative layouts, each a list of coin offsets from the
// group's origin (where the item slot or the level flow puts it).
struct CoinGroupLayout {
    CustomPool::PoolKey key = CustomPool::PoolKey::None;
    std::vector<std::vector<engine::Vec2>> layouts;

    // The "coinGroups" of content/stages/platforms.json. A layout lists "coins" and may add a "line"
    // ({from, step, count}) and an "arc" ({center, radius, from, to, count}, degrees). Instead of a list,
    // "coinGroups" may name the file whose groups a stage shares.
    static std::vector<CoinGroupLayout> Load(const std::string& path);
    static std::vector<CoinGroupLayout> Read(engine::ContentFile& file);
    // The most coins any layout of these groups has.
    static int MostCoins(const std::vector<CoinGroupLayout>& groups);

private:
    static std::vector<CoinGroupLayout> Read(engine::ContentFile& file, bool mayShare);
};

// Builds the coin groups as object templates ("CoinGroups/<key>") for the item pool.
class CoinGroupBuilder {
public:
    static constexpr const char* kCoinGroups = "stages/platforms.json";
    static constexpr float kCoinRadius = 0.22f;

    // Makes one coin under `parent` (the builder puts it in place): its look, its trigger and what collects it.
    using CoinFactory = std::function<engine::GameObject*(engine::Transform* parent)>;

    // Registers a template per group and returns the pool entries that copy them, for the PoolItem manager.
    // Without a factory the coins are only their look.
    static std::vector<CustomPool::ObjectPooling> RegisterTemplates(const std::string& path = kCoinGroups,
                                                                    CoinFactory coin = {}, int preloadAmount = 2);
    static engine::GameObject* Build(const CoinGroupLayout& group, engine::Transform* parent,
                                     const CoinFactory& coin);
    // A gold coin with its outline, rim and glint, on the "items" layer.
    static engine::GameObject* BuildCoinLook(engine::Transform* parent);
};

}  // namespace game
