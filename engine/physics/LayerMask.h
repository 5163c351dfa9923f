#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/physics/PhysicsLayers.h"

namespace engine {

// A set of physics layers, one bit per layer (bit 9 = layer 9, so mask 512 is the enemy layer).
struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}  // NOLINT: masks read like their integers
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr bool operator==(const LayerMask&) const = default;

    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < Layer::Count ? 1u << layer : 0u; }
    // Mask of the named layers; unknown names are skipped with a warning.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // -1 for a name that is not in the layer table.
    static int NameToLayer(std::string_view name);
    // "" for a layer outside 0..15.
    static std::string_view LayerToName(int layer);

    static constexpr uint32_t All = (1u << Layer::Count) - 1;
};

}  // namespace engine
