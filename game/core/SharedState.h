#pragma once
#include <cstdint>
#include <map>
#include <memory>

namespace game {

// What the game's components share beyond their objects, in one owned place: the bus's table, the pool
// registry, the quest report events and the singletons' instance handles, each kept in a slot made on
// first use. A reset of the process is the end of this object (Discard), whose slots go with it; the
// next use makes a fresh one.
class SharedState {
public:
    // The state now in use; made when there is none.
    static SharedState& Current();
    // Ends the current state and everything in its slots.
    static void Discard();
    // A number that changes whenever a state ends or begins, so a cached slot knows when to look again.
    static uint64_t generation();

    // The slot `key` names (each static handle uses its own address), made with T's default when new.
    template <typename T>
    T& Slot(const void* key) {
        auto& slot = _slots[key];
        if (!slot) slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).value;
    }

    SharedState();
    ~SharedState();
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T>
    struct Holder final : HolderBase {
        T value{};
    };
    std::map<const void*, std::unique_ptr<HolderBase>> _slots;
};

}  // namespace game
