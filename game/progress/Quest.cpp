/*
 * Passes gameplay reports on to a quest's sub-quests and counts the finished ones until the quest
 * is complete. GetData has to restore that count before StartTracking, because later completions
 * only add to it. A finished sub-quest does not call its quest directly: it reports to
 * QuestManager, which calls OnSubQuestComplete on the tracked quest.
 */
#include "game/progress/Quest.h"

#include "game/progress/PlayerPrefManager.h"
#include "game/progress/QuestManager.h"

namespace GameScripts {

// The event holds this address, so the quest must stay in place until StopTracking removes the
// same pair.
void Quest::StartTracking() { QuestManager::modifyPropertyValue->Add(this, &Quest::Receive); }

void Quest::StopTracking() { QuestManager::modifyPropertyValue->Remove(this, &Quest::Receive); }

void Quest::ModifyValue(TrackingPropertyName p, ModifyType t, int v) {
    if (isComplete) return;
    for (SubQuest& subQuest : listSubQuest) subQuest.ModifyValue(p, t, v);
}

void Quest::OnSubQuestComplete() {
    ++_subQuestCompletedCount;
    // With three sub-quests and two restored as done, the next completion makes 3 == 3 and the
    // quest completes.
    if (_subQuestCompletedCount != static_cast<int>(listSubQuest.size())) return;
    isComplete = true;
    QuestManager::OnQuestComplete(*this);
}

void Quest::GetData() {
    _subQuestCompletedCount = 0;
    isComplete = false;
    for (size_t i = 0; i < listSubQuest.size(); ++i) {
        listSubQuest[i].GetData(questName, static_cast<int>(i));
        if (listSubQuest[i].isComplete) ++_subQuestCompletedCount;
    }
    isComplete = _subQuestCompletedCount == static_cast<int>(listSubQuest.size());
}

// The sub-quests are told not to flush, so the whole quest costs at most one flush.
void Quest::SaveData(bool saveImmediately) const {
    for (size_t i = 0; i < listSubQuest.size(); ++i) listSubQuest[i].SaveData(questName, static_cast<int>(i), false);
    if (saveImmediately) PlayerPrefManager::Save();
}

void Quest::ClearData(bool saveImmediately) {
    isComplete = false;
    _subQuestCompletedCount = 0;
    for (size_t i = 0; i < listSubQuest.size(); ++i) listSubQuest[i].ClearData(questName, static_cast<int>(i));
    if (saveImmediately) PlayerPrefManager::Save();
}

}  // namespace GameScripts
