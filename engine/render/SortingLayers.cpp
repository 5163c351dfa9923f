/*
 * Translates between layer names and their positions in one fixed list by searching it in order.
 */
#include "engine/render/SortingLayers.h"

namespace engine {

const std::vector<std::string>& SortingLayers::Names() {
    // The position is the layer's index, so "Default" is 4; inserting a name shifts those after
    // it.
    static const std::vector<std::string> names{"sky",   "far",     "mid",  "near",        "Default", "ground", "platforms",
                                                "items", "enemies", "hero", "projectiles", "effects", "overlay"};
    return names;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::DefaultIndex() {
    static const int index = IndexOf("Default");
    return index;
}

// An index outside the list yields "Default", which must therefore stay in it.
const std::string& SortingLayers::NameOf(int index) {
    const auto& names = Names();
    return index >= 0 && static_cast<size_t>(index) < names.size() ? names[index] : names[DefaultIndex()];
}

}  // namespace engine
