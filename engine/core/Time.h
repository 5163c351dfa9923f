#pragma once
#include <cstdint>

#include "engine/core/ProcessResets.h"

namespace engine {

// Frame timing. deltaTime is scaled (0 while paused); unscaled values run on regardless.
// Inside FixedUpdate, deltaTime is the fixed step.
struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.f / 3.f;
    static inline uint64_t frameCount = 0;
    static inline bool inFixedTimeStep = false;
};

// Application-wide switches and notices.
struct Application {
    static inline int targetFrameRate = -1;  // -1: as fast as the display allows
    static inline bool runInBackground = false;
    static inline bool isFocused = true;
    static inline bool quitRequested = false;
    static void Quit() {
        ProcessResets::Add([] { quitRequested = false; });
        quitRequested = true;
    }
};

}  // namespace engine
