#pragma once
#include "engine/core/Math.h"

namespace engine {

// Insets from the screen's edges, in screen pixels (notches, rounded corners, home bars).
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The screen the interface is laid out on. Layout units are reference pixels of a 1280×720 landscape
// screen scaled by height: a screen of height H shows H / 720 screen pixels per reference pixel, and its
// width in reference pixels follows its aspect (960 at 4:3, 1680 at 21:9).
struct UIScreen {
    static inline Vec2 size{1280, 720};  // screen pixels; the overlay keeps it equal to the render target
    static inline Vec2 referenceResolution{1280, 720};
    static inline Insets safeArea{};

    static float scaleFactor() { return referenceResolution.y > 0 ? size.y / referenceResolution.y : 1.f; }
    static Rect screenRect() { return {0, 0, size.x, size.y}; }
    static Rect safeRect() {
        return {safeArea.left, safeArea.top, std::max(0.f, size.x - safeArea.left - safeArea.right),
                std::max(0.f, size.y - safeArea.top - safeArea.bottom)};
    }
};

}  // namespace engine
