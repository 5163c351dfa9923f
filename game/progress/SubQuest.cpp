/*
 * Keeps the progress of one quest step: it passes reports to the properties, latches completion
 * and restores or saves both through PlayerPrefManager. The isComplete flag is the latched and
 * stored result, while IsComplete() works the answer out from the current values; GetData brings
 * the two into agreement. Quest supplies the index that forms the storage keys.
 */
#include "game/progress/SubQuest.h"

#include "game/core/Texts.h"
#include "game/progress/PlayerPrefManager.h"
#include "game/progress/QuestManager.h"

namespace GameScripts {

std::string SubQuest::GetInfo() const {
    if (!showProgress) return descriptions.empty() ? std::string{} : Texts::Get(descriptions.front());
    // Two properties with three descriptions give: first text, its progress, a space, second text,
    // its progress, then the third text as a closing part.
    std::string text;
    for (size_t i = 0; i < listProperty.size(); ++i) {
        if (i > 0) text += ' ';
        if (i < descriptions.size()) text += Texts::Get(descriptions[i]);
        text += Texts::Format("quest.progress", listProperty[i].currentValue, listProperty[i].completeValue);
    }
    if (descriptions.size() > listProperty.size()) text += Texts::Get(descriptions.back());
    return text;
}

bool SubQuest::IsComplete() const {
    for (const TrackingProperty& property : listProperty)
        if (!property.IsComplete()) return false;
    return true;
}

void SubQuest::ModifyValue(TrackingPropertyName p, ModifyType t, int v) {
    if (isComplete) return;
    size_t complete = 0;
    // Every property gets the report before the count is judged, and all must be met at the same
    // time: one that has to equal 3 stops counting if it moves on to 4.
    for (TrackingProperty& property : listProperty) {
        property.ModifyValue(p, t, v);
        if (property.IsComplete()) ++complete;
    }
    if (complete < listProperty.size()) return;
    // Set before notifying, so a report raised by a listener returns at the top instead of
    // completing the step twice.
    isComplete = true;
    QuestManager::OnSubQuestComplete(*this);
}

void SubQuest::GetData(QuestName quest, int index) {
    bool stored = PlayerPrefManager::GetSubQuestComplete(quest, index);
    isComplete = stored;
    // A step that is neither saved nor complete keeps the value it was constructed with, even if
    // an older one is in the store.
    for (size_t i = 0; i < listProperty.size(); ++i) {
        TrackingProperty& property = listProperty[i];
        if (property.currentValueIsTotalValue)
            property.currentValue = PlayerPrefManager::GetTotalValue(property.name);
        else if (saveValue || isComplete)
            property.currentValue = PlayerPrefManager::GetSubQuestProp(quest, index, static_cast<int>(i));
    }
    // They can differ when a target is edited: with the flag set, 10 stored and the target now 20,
    // a saved step reopens at 10, while an unsaved one restarts from 0.
    if (stored == IsComplete()) return;
    if (saveValue) {
        isComplete = IsComplete();
        PlayerPrefManager::SetSubQuestComplete(quest, index, isComplete);
    } else {
        // Flag and values disagree and nothing was meant to be kept: start the step again.
        isComplete = false;
        PlayerPrefManager::SetSubQuestComplete(quest, index, false);
        for (size_t i = 0; i < listProperty.size(); ++i) {
            listProperty[i].Clear();
            PlayerPrefManager::SetSubQuestProp(quest, index, static_cast<int>(i), 0);
        }
    }
    PlayerPrefManager::Save();
}

void SubQuest::SaveData(QuestName quest, int index, bool saveImmediately) const {
    PlayerPrefManager::SetSubQuestComplete(quest, index, isComplete);
    // A completed step stores its values even without saveValue, because the next GetData checks
    // the flag against them.
    if (saveValue || isComplete)
        for (size_t i = 0; i < listProperty.size(); ++i)
            if (!listProperty[i].currentValueIsTotalValue)
                PlayerPrefManager::SetSubQuestProp(quest, index, static_cast<int>(i), listProperty[i].currentValue);
    if (saveImmediately) PlayerPrefManager::Save();
}

void SubQuest::ClearData(QuestName quest, int index) {
    isComplete = false;
    PlayerPrefManager::SetSubQuestComplete(quest, index, false);
    for (size_t i = 0; i < listProperty.size(); ++i) {
        TrackingProperty& property = listProperty[i];
        if (property.currentValueIsTotalValue) continue;
        // The values in memory go too, or the quest would complete again at its first report.
        property.Clear();
        // Without saveValue the old numbers may stay in the store: GetData does not read them
        // while the flag is false, and completion overwrites them.
        if (saveValue) PlayerPrefManager::SetSubQuestProp(quest, index, static_cast<int>(i), 0);
    }
}

}  // namespace GameScripts
