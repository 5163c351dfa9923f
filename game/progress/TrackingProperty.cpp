#include "game/progress/TrackingProperty.h"

#include <cstdint>
#include <limits>

#include "game/progress/PlayerPrefManager.h"

namespace GameScripts {

int SaturatingAdd(int a, int b) {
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
    return false;
}

void TrackingProperty::ModifyValue(TrackingPropertyName p, ModifyType t, int v) {
    if (p != name) return;
    switch (t) {
        case ModifyType::ADD: currentValue = SaturatingAdd(currentValue, v); break;
        case ModifyType::SET: currentValue = v; break;
        case ModifyType::HIGHEST:
            if (v > currentValue) currentValue = v;
            break;
        case ModifyType::LOWEST:
            if (v < currentValue) currentValue = v;
            break;
    }
}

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
    if (p != name) return;
    switch (t) {
        case ModifyType::ADD:
        case ModifyType::SET: currentValue = SaturatingAdd(currentValue, v); break;
        case ModifyType::HIGHEST:
            if (v > currentValue) currentValue = v;
            break;
        case ModifyType::LOWEST:
            if (v < currentValue) currentValue = v;
            break;
    }
}

void PropertyTotalValueTracking::SaveData() const { PlayerPrefManager::SetTotalValue(name, currentValue); }

void PropertyTotalValueTracking::GetData() { currentValue = PlayerPrefManager::GetTotalValue(name); }

}  // namespace GameScripts
