/*
 * Connects gameplay reports to the lifetime totals and to one tracked quest, and moves progress
 * between memory and the store. Awake copies the book, LoadProgress restores the values, picks the
 * quest and subscribes, and OnDestroy takes the receivers out again. Completing a quest only
 * raises an event: the tracked quest stays the same until another manager loads the stored flags.
 */
#include "game/progress/QuestManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/progress/QuestBook.h"

namespace GameScripts {

void QuestManager::Awake() {
    // A second manager leaves here before subscribing, so its OnDestroy has nothing to remove and
    // leaves the first one's events alone.
    if (!instance.Claim(this)) {
        Destroy(this);
        return;
    }
    const QuestBook& book = QuestBook::Current();
    listTotalValueTracking = book.listTotalValueTracking;
    listQuest = book.listQuest;
    LoadProgress();
}

void QuestManager::LoadProgress() {
    // The lists are not resized from here on: the events hold pointers into them.
    for (PropertyTotalValueTracking& total : listTotalValueTracking) {
        total.GetData();
        modifyPropertyValue->Add(&total, &QuestManager::ReceiveTotal);
    }
    _subscribed = true;
    _currentQuestIndex = 0;
    // The last completed quest decides, not the first incomplete one: with flags done, open, done,
    // open the index ends at 3.
    for (size_t i = 0; i < listQuest.size(); ++i) {
        listQuest[i].GetData();
        if (listQuest[i].IsCompleted()) _currentQuestIndex = static_cast<int>(i) + 1;
    }
    if (listQuest.empty()) return engine::Log::Warning("No quests to track");
    // With three quests and the third done, the index is 3, past the end, so all are cleared and
    // tracking restarts at 0.
    if (_currentQuestIndex >= static_cast<int>(listQuest.size())) {
        engine::Log::Info("Every quest is complete: the list starts over");
        _currentQuestIndex = 0;
        ClearData();
    }
    _currentTrackingQuest = &listQuest[static_cast<size_t>(_currentQuestIndex)];
    _currentTrackingQuest->StartTracking();
}

void QuestManager::SaveData() {
    for (const PropertyTotalValueTracking& total : listTotalValueTracking) total.SaveData();
    // Only the tracked quest receives reports, so the others have nothing new to write.
    if (_currentTrackingQuest) _currentTrackingQuest->SaveData(false);
    PlayerPrefManager::Save();
}

void QuestManager::ClearData() {
    for (Quest& quest : listQuest) quest.ClearData(false);
    PlayerPrefManager::Save();
}

// Listeners hear of the sub-quest before the quest counts it, so for the last step this event
// comes ahead of onQuestComplete.
void QuestManager::OnSubQuestComplete(SubQuest& subQuest) {
    onSubQuestComplete(subQuest);
    if (instance && instance->_currentTrackingQuest) instance->_currentTrackingQuest->OnSubQuestComplete();
}

void QuestManager::OnQuestComplete(Quest& quest) { onQuestComplete(quest); }

void QuestManager::ClearEvents() {
    modifyPropertyValue->Clear();
    onSubQuestComplete->Clear();
    onQuestComplete->Clear();
}

void QuestManager::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // The receivers are pointers into this component's own vectors and must be out of the event
    // before those are destroyed.
    for (PropertyTotalValueTracking& total : listTotalValueTracking)
        modifyPropertyValue->Remove(&total, &QuestManager::ReceiveTotal);
    if (_currentTrackingQuest) _currentTrackingQuest->StopTracking();
}

void QuestManager::OnDestroy() {
    // A manager made meanwhile keeps the events; this one only takes its own receivers out.
    Unsubscribe();
    if (instance.get() != this) return;
    ClearEvents();
    instance.Reset();
}

}  // namespace GameScripts
