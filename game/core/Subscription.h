#pragma once
#include <cstdint>

#include "game/core/MessageName.h"

namespace CustomMessage {

// One listener on the bus, for as long as this object lives: it ends itself when destroyed (or when
// End is called, or another subscription is moved into it). Keep it as a field of the listening
// component and the component stops listening when it is destroyed, with no removal to pair by hand.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(MessageId id, uint64_t key) : _id(id), _key(key) {}
    ~Subscription() { End(); }
    Subscription(Subscription&& o) noexcept : _id(o._id), _key(o._key) { o._key = 0; }
    Subscription& operator=(Subscription&& o) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Takes the listener off its chain now; nothing when already ended.
    void End();
    bool active() const { return _key != 0; }

    // A key never handed out before in this process, so an old subscription never ends a newer listener.
    static uint64_t NextKey();

private:
    MessageId _id = MessageId::DontUseEndOfListMessageName;
    uint64_t _key = 0;  // 0: no listener
};

}  // namespace CustomMessage
