#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A value over a normalised time 0..1 by straight lines between keys; no keys reads as `fallback`.
struct FloatCurve {
    struct Key {
        float time, value;
    };
    std::vector<Key> keys;  // sorted by time

    float Evaluate(float t, float fallback = 1.f) const {
        if (keys.empty()) return fallback;
        if (t <= keys.front().time) return keys.front().value;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                float span = keys[i].time - keys[i - 1].time;
                float k = span > 1e-6f ? (t - keys[i - 1].time) / span : 1.f;
                return Mathf::LerpUnclamped(keys[i - 1].value, keys[i].value, k);
            }
        return keys.back().value;
    }
};

// A colour over a normalised time 0..1, the same way; no keys reads as `fallback`.
struct ColorGradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;  // sorted by time

    Color Evaluate(float t, Color fallback = Color::White()) const {
        if (keys.empty()) return fallback;
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                float span = keys[i].time - keys[i - 1].time;
                float k = span > 1e-6f ? (t - keys[i - 1].time) / span : 1.f;
                return Color::Lerp(keys[i - 1].color, keys[i].color, k);
            }
        return keys.back().color;
    }
};

}  // namespace engine
