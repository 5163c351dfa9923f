#pragma once

namespace game {

// The objects that live for the whole application: the game manager, the audio controller with its
// click player, the shared effect source, and the popup controller with its canvas. Each is a singleton, so
// building them again does nothing.
struct AppSingletons {
    static void Build();
};

}  // namespace game
