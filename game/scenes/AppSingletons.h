#pragma once

namespace game {

// The objects that live for the whole application: the game manager, the audio controller with its
// click player, and the shared effect source. Each is a singleton, so building them again does nothing.
struct AppSingletons {
    static void Build();
};

}  // namespace game
