#include "game/progress/QuestManager.h"

#include <algorithm>

namespace GameScripts {

void QuestManager::ModifyPropertyValueEvent::operator()(TrackingPropertyName p, ModifyType t, int v) const {
    for (size_t i = 0; i < _receivers.size(); ++i) _receivers[i].receiver(_receivers[i].owner, p, t, v);
}

void QuestManager::ModifyPropertyValueEvent::Add(void* owner, Receiver receiver) {
    _receivers.push_back({owner, receiver});
}

void QuestManager::ModifyPropertyValueEvent::Remove(void* owner, Receiver receiver) {
    auto it = std::find_if(_receivers.rbegin(), _receivers.rend(),
                           [&](const Entry& e) { return e.owner == owner && e.receiver == receiver; });
    if (it != _receivers.rend()) _receivers.erase(std::next(it).base());
}

}  // namespace GameScripts
