#pragma once
#include <vector>

#include "game/progress/QuestManager.h"

namespace game_test {

// One report through the quest event.
struct QuestReport {
    GameScripts::TrackingPropertyName property;
    GameScripts::ModifyType type;
    int value;
    bool operator==(const QuestReport&) const = default;
};

using QuestReports = std::vector<QuestReport>;

// Appends every report through the quest event to `into` until the event is cleared.
inline void RecordQuestReports(QuestReports& into) {
    GameScripts::QuestManager::modifyPropertyValue->Add(
        &into, [](void* owner, GameScripts::TrackingPropertyName p, GameScripts::ModifyType t, int v) {
            static_cast<QuestReports*>(owner)->push_back({p, t, v});
        });
}

// The reports of one property, in order.
inline QuestReports ReportsOf(const QuestReports& all, GameScripts::TrackingPropertyName property) {
    QuestReports out;
    for (const QuestReport& r : all)
        if (r.property == property) out.push_back(r);
    return out;
}

}  // namespace game_test
