#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace game {

// Recycles skeleton instances per rig, so effects that show the same rig many times don't rebuild it.
// Instances come back as they were given: the caller resets pose and animation.
class SkeletonPool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;
    using Data = std::shared_ptr<const engine::anim::SkeletonData>;
    using Instance = std::unique_ptr<engine::anim::Skeleton>;

    struct SkeletonInfor {
        Data skeletonData;
        std::vector<Instance> inactive;  // last in, first out
    };

    static void Init(const Data& skeletonData, int qty);
    static Instance Spawn(const Data& skeletonData);
    // A rig that never had a pool gets one, with a log line: the instance is kept, not lost.
    static void Despawn(const Data& skeletonData, Instance skeleton);
    static void ClearPool();
    static size_t IdleCount(const Data& skeletonData);

private:
    static inline std::map<const engine::anim::SkeletonData*, SkeletonInfor> pools;
};

}  // namespace game
