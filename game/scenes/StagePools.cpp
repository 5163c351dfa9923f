/*
 * Reads the stage's pool lists and creates one pool manager object for each of the four named
 * pools. ReadPools turns entries into pool settings and leaves out those that do not resolve;
 * Build then adds the coin groups and raises the collect effect's preload before the manager takes
 * the list over.
 */
#include "game/scenes/StagePools.h"

#include <algorithm>

#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"
#include "game/core/PoolObjectManager.h"

namespace game {

namespace {

// Copies made up front, all at once while the stage is built: a slip of the pen must not ask for millions.
constexpr int kMaxPreload = 256;

// A missing "preload" means 1 copy. A value out of range is reported and clamped: 1000 becomes 256
// and -3 becomes 0.
int ReadPreload(const engine::ContentFile::Node& entry) {
    int preload = entry.Int("preload", 1);
    if (preload >= 0 && preload <= kMaxPreload) return preload;
    entry["preload"].Fail("expected 0 to " + std::to_string(kMaxPreload) + " copies");
    return std::clamp(preload, 0, kMaxPreload);
}

std::vector<CustomPool::ObjectPooling> ReadPools(const engine::ContentFile::Node& list) {
    std::vector<CustomPool::ObjectPooling> pools;
    for (size_t i = 0; i < list.size(); ++i) {
        auto entry = list[i];
        auto key = CustomPool::PoolKeyFromString(entry["key"].String());
        auto tmpl = engine::Resources::Load(entry["template"].String());
        // Key and template are both checked before the entry is dropped, so one with two mistakes
        // reports both at once.
        if (!key) entry["key"].Fail("is not a pool key");
        if (!tmpl) entry["template"].Fail("is not a registered template");
        if (!key || !tmpl) continue;
        CustomPool::ObjectPooling pool;
        pool.poolKey = *key;
        pool.m_template = tmpl;
        pool.preloadAmount = ReadPreload(entry);
        pools.push_back(std::move(pool));
    }
    return pools;
}

}  // namespace

void StagePools::Build(std::vector<CustomPool::ObjectPooling> extraItems, int collectEffects, const std::string& path) {
    auto file = engine::ContentFile::Load(path);
    auto root = file.Root();
    // Each name is at once the key in the file, the pool's name and the object's name. A name
    // added here must be one PoolNameFromString knows, as the result is dereferenced directly.
    for (const char* name : {"PoolItem", "PoolEfx", "PoolAllScene", "PoolEnemy"}) {
        auto poolName = CustomPool::PoolNameFromString(name);
        auto pools = ReadPools(root[name]);
        if (*poolName == CustomPool::PoolName::PoolItem)
            for (auto& extra : extraItems) pools.push_back(std::move(extra));
        // Runs after the extras have joined, so it covers them too. With 8 in the file, a request
        // for 30 gives 30 and one for 300 gives 256.
        for (auto& pool : pools)
            if (pool.poolKey == CustomPool::PoolKey::Efx_ItemCollect)
                pool.preloadAmount = std::max(pool.preloadAmount, std::min(collectEffects, kMaxPreload));
        engine::GameObject::Create(name)->AddComponent<CustomPool::PoolObjectManager>(*poolName, std::move(pools));
    }
}

}  // namespace game
