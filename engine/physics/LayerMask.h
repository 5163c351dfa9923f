#pragma once
#include <cstdint>

#include "engine/physics/PhysicsLayers.h"

namespace engine {

// A set of physics layers, one bit per layer (bit 9 = layer 9, so mask 512 is layer 9 alone).
struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}  // NOLINT: masks read like their integers
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    constexpr bool operator==(const LayerMask&) const = default;

    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < PhysicsLayers::Count ? 1u << layer : 0u; }
    static constexpr uint32_t All = (1u << PhysicsLayers::Count) - 1;
};

}  // namespace engine
