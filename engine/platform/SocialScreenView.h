#pragma once
#include "engine/core/Math.h"
#include "engine/platform/SocialProvider.h"

namespace engine {

class Canvas;

// Draws the sign-in service's own screen (the local leaderboard) over everything: its title, its lines and the
// close button of the full-screen layers; the close button or Back closes it.
class SocialScreenView {
public:
    // Adds the screen to the render system (once).
    static void Install();
    static void Draw(Canvas& canvas, const SocialScreen& screen);
    // The player's input this frame against a screen of that size; true when it closed the screen.
    static bool HandleInput(int pixelWidth, int pixelHeight);

private:
    static inline bool _installed = false;
};

}  // namespace engine
