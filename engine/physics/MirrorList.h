#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/IndexedList.h"

namespace engine {

// What a MirrorList keeps on each of its items: the item's place in the list, and whether it waits in the queue of
// moved ones.
struct MirrorSlot {
    size_t index = SIZE_MAX;
    bool queued = false;
};

// The bodies or colliders the physics mirrors from their transforms, with the queue of those whose transforms
// changed since the last sync. A query then brings only the moved ones in line instead of testing every item,
// and in the list's order, as a pass over the whole list would: the order of Box2D's proxy moves decides the
// order of its pairs, so a seeded run plays the same either way. Removal swaps the last item into the gap.
// T provides `MirrorSlot& mirrorSlot()`.
template <typename T>
class MirrorList {
public:
    explicit MirrorList(size_t capacity) {
        _items.reserve(capacity);
        _moved.reserve(capacity);
        _syncing.reserve(capacity);
    }

    const std::vector<T*>& items() const { return _items.items(); }
    size_t size() const { return _items.size(); }

    void Add(T* item) { _items.Add(item); }

    void Remove(T* item) {
        if (!_items.Listed(item)) return;
        _items.Remove(item);
        MirrorSlot& slot = item->mirrorSlot();
        if (slot.queued) std::erase(_moved, item);
        slot.queued = false;
    }

    // The item's transform changed: it waits for the next sync (listed items only).
    void Moved(T* item) {
        MirrorSlot& slot = item->mirrorSlot();
        if (slot.queued || slot.index == SIZE_MAX) return;
        slot.queued = true;
        _moved.push_back(item);
    }

    // Calls `sync` on each moved item in list order and empties the queue. Items moved meanwhile wait for the next.
    template <typename F>
    void SyncMoved(F&& sync) {
        if (_moved.empty()) return;
        std::swap(_moved, _syncing);
        std::sort(_syncing.begin(), _syncing.end(),
                  [](T* a, T* b) { return a->mirrorSlot().index < b->mirrorSlot().index; });
        for (T* item : _syncing) item->mirrorSlot().queued = false;
        for (T* item : _syncing)
            if (item->mirrorSlot().index != SIZE_MAX) sync(*item);
        _syncing.clear();
    }

    // A pass over the whole list is about to run: the queue is part of it.
    void ForgetMoved() {
        for (T* item : _moved) item->mirrorSlot().queued = false;
        _moved.clear();
    }

private:
    struct IndexOf {
        size_t& operator()(T* item) const { return item->mirrorSlot().index; }
    };
    IndexedList<T, IndexOf> _items;
    std::vector<T*> _moved, _syncing;
};

}  // namespace engine
