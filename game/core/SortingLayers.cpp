/*
 * Translates between layer names and the engine's numbers using one ordered list. A layer's number
 * is its distance from "Default", so layers behind it are negative and those in front positive.
 * Adding a name to the list shifts the numbers of the layers beyond it, as seen from "Default".
 */
#include "game/core/SortingLayers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
// The place of a name in the list, or -1.
int IndexOf(std::string_view name) {
    const auto& names = SortingLayers::Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}
int DefaultIndex() {
    // Looked up once and kept, as the list never changes while running.
    static const int index = IndexOf("Default");
    return index;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    static const std::vector<std::string> names{"sky",   "far",     "mid",  "near",        "Default", "ground", "platforms",
                                                "items", "enemies", "hero", "projectiles", "effects", "overlay"};
    return names;
}

bool SortingLayers::Has(std::string_view name) { return IndexOf(name) >= 0; }

int SortingLayers::ValueOf(std::string_view name) {
    const int index = IndexOf(name);
    // "Default" is at index 4, so "sky" (0) gives -4 and "hero" (9) gives 5.
    return index < 0 ? 0 : index - DefaultIndex();
}

const std::string& SortingLayers::NameOf(int value) {
    const auto& names = Names();
    const int index = value + DefaultIndex();
    // The sign is tested before the cast to size_t. Value 8 gives index 12, "overlay"; 9 gives 13,
    // past the end, and falls back to "Default".
    return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)]
                                                                     : names[static_cast<size_t>(DefaultIndex())];
}

bool SortingLayers::Set(engine::Renderer& renderer, std::string_view name) {
    if (!Has(name)) {
        engine::Log::Warning("Renderer on '{}': unknown sorting layer '{}'",
                             renderer.gameObject() ? renderer.gameObject()->name() : "", name);
        return false;
    }
    renderer.sortingLayer = ValueOf(name);
    return true;
}

}  // namespace game
