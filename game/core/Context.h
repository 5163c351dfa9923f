#pragma once

namespace game {

// One-time application start-up.
class Context {
public:
    Context() = delete;
    static inline bool IsInit = false;
    // Signs the local player in (the result goes to the log) and keeps the game running in the background.
    static void Init();
};

}  // namespace game
