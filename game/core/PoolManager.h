#pragma once
#include "game/core/PoolName.h"

namespace CustomPool {

class PoolObjectManager;

// The registry of live pool managers by name; one manager per name at a time.
class PoolManager {
public:
    PoolManager() = delete;

    // False (with an error line) when a live manager already holds the name.
    static bool AddPool(PoolName name, PoolObjectManager* manager);
    static void RemovePool(PoolName name);
    // The manager registered under `name`, or none with the error "pool Name Not Found <name>".
    static PoolObjectManager* GetPool(PoolName name);
    static bool HasPool(PoolName name);
};

}  // namespace CustomPool
