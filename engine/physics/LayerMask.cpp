/*
 * Translates between layer names and layer numbers by scanning the name table, and builds masks
 * from names.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

namespace engine {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // An unknown name adds no bit and the other names still count; a name on layer 9 adds 512.
        if (layer < 0) Log::Warning("LayerMask: unknown layer name \"{}\"", name);
        else mask.value |= 1u << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    for (int i = 0; i < Layer::Count; ++i)
        if (Layer::Names[i] == name) return i;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    // A number outside the table gives an empty view instead of reading past its end.
    return layer >= 0 && layer < Layer::Count ? Layer::Names[layer] : std::string_view{};
}

}  // namespace engine
