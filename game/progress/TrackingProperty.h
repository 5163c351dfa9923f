#pragma once
#include "game/progress/CompleteType.h"
#include "game/progress/TrackingPropertyName.h"

namespace GameScripts {

// a + b, held at the int limits instead of wrapping: distance and score come as SET every frame, and lifetime
// totals add every one of them.
int SaturatingAdd(int a, int b);

// One target of a sub-quest: a reported property that must reach `completeValue` the `completeType` way.
struct TrackingProperty {
    TrackingPropertyName name = TrackingPropertyName::KillMonsterCount;
    CompleteType completeType = CompleteType::COMPLETE_IF_GREATER_OR_EQUALS;
    int completeValue = 0;
    // The progress is the lifetime total of `name`, not what was done while the quest is tracked.
    bool currentValueIsTotalValue = false;
    int currentValue = 0;

    bool IsComplete() const;
    void ModifyValue(TrackingPropertyName p, ModifyType t, int v);
    void ForceCompleted();
    void Clear() { currentValue = 0; }
};

// The lifetime total of one property, kept beside the quests under "total" + its name.
struct PropertyTotalValueTracking {
    TrackingPropertyName name = TrackingPropertyName::KillMonsterCount;
    int currentValue = 0;

    // ADD and SET both add to the total.
    void ModifyValue(TrackingPropertyName p, ModifyType t, int v);
    void SaveData() const;
    void GetData();
    void ClearData() { currentValue = 0; }
};

}  // namespace GameScripts
