#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/core/Instance.h"
#include "game/core/Shared.h"
#include "game/progress/OwnerEvent.h"
#include "game/progress/Quest.h"
#include "game/progress/TrackingProperty.h"

namespace GameScripts {

// Tracks one quest of the authored list at a time and keeps the lifetime totals beside it. Made with the run
// and gone when the run is left: each one made reads the stored progress again and takes up the quest after
// the last completed one, so a quest completed in a run hands over to the next at the next run. After the
// last quest the list starts over from the first (lifetime totals stay).
class QuestManager : public engine::Component {
public:
    using ModifyPropertyValueEvent = OwnerEvent<TrackingPropertyName, ModifyType, int>;
    using Receiver = ModifyPropertyValueEvent::Receiver;

    // What gameplay reports, heard by the totals and then the tracked quest. Empty, it does nothing. The
    // events live in the shared state and end with it.
    static inline game::Shared<ModifyPropertyValueEvent> modifyPropertyValue;
    static inline game::Shared<OwnerEvent<SubQuest&>> onSubQuestComplete;
    static inline game::Shared<OwnerEvent<Quest&>> onQuestComplete;
    static inline game::Instance<QuestManager> instance;

    std::vector<PropertyTotalValueTracking> listTotalValueTracking;
    std::vector<Quest> listQuest;

    // The tracked quest; null with an empty list.
    Quest* currentTrackingQuest() const { return _currentTrackingQuest; }
    int currentQuestIndex() const { return _currentQuestIndex; }

    // Totals and the tracked quest to the store, then one flush.
    void SaveData();
    // Every quest back to incomplete (the totals stay), then one flush.
    void ClearData();

    static void OnSubQuestComplete(SubQuest& subQuest);
    static void OnQuestComplete(Quest& quest);
    // Empties the three events: a fresh start of the process.
    static void ClearEvents();

    QuestManager() { _wantsUpdate = false; }
    void Awake() override;
    void OnDestroy() override;

private:
    static void ReceiveTotal(void* total, TrackingPropertyName p, ModifyType t, int v) {
        static_cast<PropertyTotalValueTracking*>(total)->ModifyValue(p, t, v);
    }
    void LoadProgress();
    void Unsubscribe();

    Quest* _currentTrackingQuest = nullptr;
    int _currentQuestIndex = 0;
    bool _subscribed = false;
};

}  // namespace GameScripts
