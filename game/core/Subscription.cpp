/*
 * Ends and hands over bus listeners by key, where key 0 means there is nothing to end.
 */
#include "game/core/Subscription.h"

#include <utility>

#include "game/core/MessageManager.h"

namespace CustomMessage {

Subscription& Subscription::operator=(Subscription&& o) noexcept {
    if (this != &o) {
        // The listener held so far must end before its key is overwritten, or nothing could remove
        // it.
        End();
        _id = o._id;
        _key = std::exchange(o._key, 0);
    }
    return *this;
}

void Subscription::End() {
    if (_key == 0) return;
    // The key is cleared before the call, so a repeated End does nothing.
    MessageManager::End(_id, std::exchange(_key, 0));
}

uint64_t Subscription::NextKey() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace CustomMessage
