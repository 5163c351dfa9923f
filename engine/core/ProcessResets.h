#pragma once
#include <cstddef>

namespace engine {

// The engine's process-wide state beyond the world (tweens, input, the UI's event system, the platform
// services, the preferences store, templates, scenes, the layer matrix, a quit request), undone in one
// call so that the same process can start the game afresh (the scenario tests and the play benchmarks start
// it many times). Each owner adds its own reset when it first holds such state; no list is kept by hand.
class ProcessResets {
public:
    using Reset = void (*)();
    // Adds `reset` once; adding the same one again changes nothing.
    static void Add(Reset reset);
    // Ends every object of the world first (their ends may still use the rest), then runs every added
    // reset, the last added first. The resets stay added: their owners keep fresh state of the same kind.
    static void RunAll();
    static size_t count();
};

}  // namespace engine
