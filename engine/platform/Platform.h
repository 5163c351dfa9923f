#pragma once
#include "engine/platform/PlatformConfig.h"

namespace engine {

// Sets up the local outside services from the configuration (settings file and flags) and drives them each
// frame from a World hook: adverts, vibration, the push inbox and delivery of their results (MainThread).
class Platform {
public:
    // Reads the settings file, then configures sign-in, adverts, the trusted clock, links, images and pushes.
    // Safe to call again (tests do); the hook is added once.
    static void Init(PlatformConfig config);
    static const PlatformConfig& config() { return _config; }
    // One frame of the services, by unscaled time; the hook calls it.
    static void Update(float unscaledDt);
    // Forgets pending results and notifications and restores unconfigured services; for tests.
    static void Reset();
    // A full-screen layer of a service (an advert, the sign-in service's own screen) covers the game.
    static bool CoversGame();

private:
    static inline PlatformConfig _config;
    static inline bool _hooked = false;
};

}  // namespace engine
