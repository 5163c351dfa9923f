/*
 * Holds the arithmetic of progress: how a report changes a number and when that number meets its
 * target. Quest properties and lifetime totals share Modified() and differ only in how they treat
 * SET. Both ignore reports for other property names, and neither tells anyone about a change; the
 * owning sub-quest checks IsComplete() after each report.
 */
#include "game/progress/TrackingProperty.h"

#include <cstdint>
#include <limits>

#include "game/progress/PlayerPrefManager.h"

namespace GameScripts {

int SaturatingAdd(int a, int b) {
    // The sum is taken in 64 bits because signed int overflow is undefined: 2147483647 + 1 is
    // representable here and is then held at 2147483647.
    int64_t sum = int64_t{a} + int64_t{b};
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

bool TrackingProperty::IsComplete() const {
    switch (completeType) {
        case CompleteType::COMPLETE_IF_GREATER_OR_EQUALS: return currentValue >= completeValue;
        case CompleteType::COMPLETE_IF_LESS_OR_EQUALS: return currentValue <= completeValue;
        case CompleteType::COMPLETE_IF_EQUALS_TO: return currentValue == completeValue;
        case CompleteType::COMPLETE_IF_GREATER_THAN: return currentValue > completeValue;
        case CompleteType::COMPLETE_IF_LESS_THAN: return currentValue < completeValue;
    }
    // Reached only by a value outside the enumeration, which counts as not complete.
    return false;
}

namespace {

// `current` after a report of `v`; `setAdds`: a SET adds to it as an ADD does (lifetime totals).
int Modified(int current, ModifyType t, int v, bool setAdds) {
    switch (t) {
        case ModifyType::ADD: return SaturatingAdd(current, v);
        // From 100, a SET of 30 leaves a quest property at 30 but brings a lifetime total to 130.
        case ModifyType::SET: return setAdds ? SaturatingAdd(current, v) : v;
        case ModifyType::HIGHEST: return v > current ? v : current;
        case ModifyType::LOWEST: return v < current ? v : current;
    }
    return current;
}

}  // namespace

void TrackingProperty::ModifyValue(TrackingPropertyName p, ModifyType t, int v) {
    if (p == name) currentValue = Modified(currentValue, t, v, false);
}

// Picks the nearest value that meets the comparison: for a target of 10, greater-than gives 11,
// less-than gives 9 and the rest give 10. Only the number changes; the sub-quest notices at its
// next report.
void TrackingProperty::ForceCompleted() {
    switch (completeType) {
        case CompleteType::COMPLETE_IF_GREATER_THAN: currentValue = SaturatingAdd(completeValue, 1); break;
        case CompleteType::COMPLETE_IF_LESS_THAN: currentValue = SaturatingAdd(completeValue, -1); break;
        case CompleteType::COMPLETE_IF_GREATER_OR_EQUALS:
        case CompleteType::COMPLETE_IF_LESS_OR_EQUALS:
        case CompleteType::COMPLETE_IF_EQUALS_TO: currentValue = completeValue; break;
    }
}

void PropertyTotalValueTracking::ModifyValue(TrackingPropertyName p, ModifyType t, int v) {
    if (p == name) currentValue = Modified(currentValue, t, v, true);
}

// Writes without a flush; QuestManager::SaveData flushes once after all totals and the quest.
void PropertyTotalValueTracking::SaveData() const { PlayerPrefManager::SetTotalValue(name, currentValue); }

void PropertyTotalValueTracking::GetData() { currentValue = PlayerPrefManager::GetTotalValue(name); }

}  // namespace GameScripts
