#pragma once
#include <string>
#include <vector>

#include "game/progress/QuestName.h"
#include "game/progress/TrackingProperty.h"

namespace GameScripts {

// One step of a quest: complete once every one of its properties has reached its target.
struct SubQuest {
    // Progress is kept between launches even while incomplete; otherwise it lives in memory until complete.
    bool saveValue = false;
    bool showProgress = true;
    std::vector<std::string> descriptions;
    std::vector<TrackingProperty> listProperty;
    bool isComplete = false;

    // The line shown for it: each description followed by " (current/target) ".
    std::string GetInfo() const;
    bool IsComplete() const;
    void ModifyValue(TrackingPropertyName p, ModifyType t, int v);
    void GetData(QuestName quest, int index);
    void SaveData(QuestName quest, int index, bool saveImmediately) const;
    void ClearData(QuestName quest, int index);
};

}  // namespace GameScripts
