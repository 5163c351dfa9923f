#pragma once
#include <vector>

#include "game/progress/QuestName.h"
#include "game/progress/SubQuest.h"

namespace GameScripts {

// One quest of the list: complete when all its sub-quests are; completing it pays `bonus` coins into the run.
struct Quest {
    QuestName questName = QuestName::Q1;
    int bonus = 0;
    std::vector<SubQuest> listSubQuest;
    bool isComplete = false;

    int subQuestCompletedCount() const { return _subQuestCompletedCount; }
    bool IsCompleted() const { return isComplete; }
    // Subscribes to the reports (after the lifetime totals, so a report reaches them first).
    void StartTracking();
    void StopTracking();
    void ModifyValue(TrackingPropertyName p, ModifyType t, int v);
    // One more sub-quest done; the last one completes the quest.
    void OnSubQuestComplete();
    void GetData();
    void SaveData(bool saveImmediately) const;
    void ClearData(bool saveImmediately);

private:
    static void Receive(void* quest, TrackingPropertyName p, ModifyType t, int v) {
        static_cast<Quest*>(quest)->ModifyValue(p, t, v);
    }
    int _subQuestCompletedCount = 0;
};

}  // namespace GameScripts
