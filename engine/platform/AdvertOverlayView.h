#pragma once
#include "engine/core/Math.h"
#include "engine/platform/AdvertProvider.h"

namespace engine {

class Canvas;

// Draws the local advert over everything (a dark screen, an "Advert" panel with the countdown and a close
// button in the top-right corner) and closes it when the close button is tapped or Back is pressed.
class AdvertOverlayView {
public:
    struct Layout {
        Rect panel, close;
        Vec2 title, count;
        float titleSize = 0, countSize = 0;
    };
    static Layout LayoutFor(int pixelWidth, int pixelHeight);

    // Adds the overlay to the render system (once).
    static void Install();
    static void Draw(Canvas& canvas, const AdvertOverlay& advert);
    // The player's input this frame against a screen of that size; true when it closed the advert.
    static bool HandleInput(int pixelWidth, int pixelHeight);

    // Shared with the other full-screen layers of the services: the round close button, and whether this
    // frame's input closes a layer (Back, or a touch that began on the button).
    static void DrawClose(Canvas& canvas, const Rect& r, Color color);
    static bool CloseTapped(const Rect& close);

private:
    static inline bool _installed = false;
};

}  // namespace engine
