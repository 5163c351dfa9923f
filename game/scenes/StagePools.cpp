#include "game/scenes/StagePools.h"

#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/PoolKey.h"
#include "game/core/PoolName.h"
#include "game/core/PoolObjectManager.h"

namespace game {

namespace {

std::vector<CustomPool::ObjectPooling> ReadPools(const engine::ContentFile::Node& list) {
    std::vector<CustomPool::ObjectPooling> pools;
    for (size_t i = 0; i < list.size(); ++i) {
        auto entry = list[i];
        auto key = CustomPool::PoolKeyFromString(entry["key"].String());
        auto tmpl = engine::Resources::Load(entry["template"].String());
        if (!key) entry["key"].Fail("is not a pool key");
        if (!tmpl) entry["template"].Fail("is not a registered template");
        if (!key || !tmpl) continue;
        CustomPool::ObjectPooling pool;
        pool.poolKey = *key;
        pool.m_template = tmpl;
        pool.preloadAmount = entry.Int("preload", 1);
        pools.push_back(std::move(pool));
    }
    return pools;
}

}  // namespace

void StagePools::Build(std::vector<CustomPool::ObjectPooling> extraItems, const std::string& path) {
    auto file = engine::ContentFile::Load(path);
    auto root = file.Root();
    for (const char* name : {"PoolItem", "PoolEfx", "PoolAllScene", "PoolEnemy"}) {
        auto poolName = CustomPool::PoolNameFromString(name);
        auto pools = ReadPools(root[name]);
        if (*poolName == CustomPool::PoolName::PoolItem)
            for (auto& extra : extraItems) pools.push_back(std::move(extra));
        engine::GameObject::Create(name)->AddComponent<CustomPool::PoolObjectManager>(*poolName, std::move(pools));
    }
}

}  // namespace game
