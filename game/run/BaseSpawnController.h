#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace GameScripts {

// Base of the timed spawners: a trigger delay, then a number of objects (or no end) with a random
// wait between them; once done it triggers the spawners chained after it. It starts over each time
// its object is enabled.
class BaseSpawnController : public engine::Component {
public:
    bool isAutoTrigger = true;
    float delayTriggerTime = 0;
    float delaySpawnTimeMin = 0;
    float delaySpawnTimeMax = 5;
    int objectNumber = 0;  // 0: without end
    std::vector<engine::Handle<BaseSpawnController>> listTriggerWhenSpawnEnd;
    bool infiniteSpawn = false;

    // Run-time state, readable and writable like the authored fields.
    bool isTriggered = false;
    bool isSpawnEnd = false;
    float tmp_delayTriggerTime = 0;
    float tmp_delaySpawnTime = 0;
    int tmp_objectNumber = 0;

    void Awake() override;
    void OnEnable() override;
    virtual void Reset();
    virtual void OnSpawnEnd();

protected:
    // The wait before the next object: the minimum when the range is empty, else a random value in it.
    float NextSpawnDelay() const;
};

}  // namespace GameScripts
