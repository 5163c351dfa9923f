#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A list of pointers whose items know their own place in it (`SlotOf()(item)` is a size_t& kept by the item,
// SIZE_MAX while unlisted), so removal takes constant time: the last item fills the gap.
template <typename T, typename SlotOf>
class IndexedList {
public:
    void reserve(size_t capacity) { _items.reserve(capacity); }
    const std::vector<T*>& items() const { return _items; }
    size_t size() const { return _items.size(); }
    static bool Listed(T* item) { return SlotOf()(item) != SIZE_MAX; }

    void Add(T* item) {
        size_t& slot = SlotOf()(item);
        if (slot != SIZE_MAX) return;
        slot = _items.size();
        _items.push_back(item);
    }

    void Remove(T* item) {
        size_t& slot = SlotOf()(item);
        if (slot >= _items.size() || _items[slot] != item) return;
        T* last = _items.back();
        _items[slot] = last;
        SlotOf()(last) = slot;
        _items.pop_back();
        slot = SIZE_MAX;
    }

private:
    std::vector<T*> _items;
};

}  // namespace engine
