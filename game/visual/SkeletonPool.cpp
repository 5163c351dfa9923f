/*
 * Keeps idle skeletons in one static map, with a pool for each rig. Spawn gives ownership to the
 * caller and Despawn takes it back; skeletons in use are not tracked.
 */
#include "game/visual/SkeletonPool.h"

#include "engine/core/Log.h"

namespace game {

void SkeletonPool::Init(const Data& skeletonData, int qty) {
    if (!skeletonData || pools.count(skeletonData.get())) return;
    auto& info = pools[skeletonData.get()];
    // Sharing ownership of the rig keeps its address, which is the map key, from being reused by
    // another rig while the pool exists.
    info.skeletonData = skeletonData;
    // Only makes room; no skeleton is built until Spawn finds the pool empty.
    info.inactive.reserve(static_cast<size_t>(std::max(0, qty)));
}

SkeletonPool::Instance SkeletonPool::Spawn(const Data& skeletonData) {
    if (!skeletonData) return nullptr;
    Init(skeletonData, DEFAULT_POOL_SIZE);
    auto& idle = pools[skeletonData.get()].inactive;
    if (idle.empty()) return std::make_unique<engine::anim::Skeleton>(skeletonData);
    Instance s = std::move(idle.back());
    idle.pop_back();
    return s;
}

void SkeletonPool::Despawn(const Data& skeletonData, Instance skeleton) {
    if (!skeletonData || !skeleton) return;
    if (!pools.count(skeletonData.get())) {
        engine::Log::Warning("SkeletonPool: a skeleton came back for a rig without a pool");
        Init(skeletonData, DEFAULT_POOL_SIZE);
    }
    pools[skeletonData.get()].inactive.push_back(std::move(skeleton));
}

// Destroys the idle skeletons only, since those handed out belong to their callers.
void SkeletonPool::ClearPool() { pools.clear(); }

size_t SkeletonPool::IdleCount(const Data& skeletonData) {
    // Looks up with find because indexing the map would create an empty pool.
    auto it = skeletonData ? pools.find(skeletonData.get()) : pools.end();
    return it == pools.end() ? 0 : it->second.inactive.size();
}

}  // namespace game
