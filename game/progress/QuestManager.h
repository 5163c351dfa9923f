#pragma once
#include <cstddef>
#include <vector>

#include "game/progress/TrackingPropertyName.h"

namespace GameScripts {

// The quest manager. For now it carries the application-wide report event that gameplay raises;
// tracking quests and their save come with the quest system.
class QuestManager {
public:
    using Receiver = void (*)(void* owner, TrackingPropertyName, ModifyType, int);

    // The report event: every receiver in the order it was added. Empty, it does nothing.
    class ModifyPropertyValueEvent {
    public:
        void operator()(TrackingPropertyName p, ModifyType t, int v) const;
        void Add(void* owner, Receiver receiver);
        void Remove(void* owner, Receiver receiver);
        size_t size() const { return _receivers.size(); }
        void Clear() { _receivers.clear(); }

    private:
        struct Entry {
            void* owner;
            Receiver receiver;
        };
        std::vector<Entry> _receivers;
    };

    static inline ModifyPropertyValueEvent modifyPropertyValue;

    // Writes the quests' progress to the store; nothing to write until quests are tracked.
    static void Save() {}
};

}  // namespace GameScripts
