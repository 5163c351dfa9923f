#pragma once
#include "game/session/SessionOptions.h"

namespace app {

// The browser build's side of the page (web/pre.js and web/shell.html hold the other): the data folder
// kept in IndexedDB after every flush, tab visibility, the back gesture, and what the page may read of
// the game (the run's dump, frame timings).
class WebPage {
public:
    static void Start();
    // After each frame: its work in milliseconds, for the frame figures.
    static void FrameDone(double workMs);
    static void FirstFrame();
};

}  // namespace app
