#pragma once
#include "game/core/SharedValue.h"

namespace game {

// One-time application start-up.
class Context {
public:
    Context() = delete;
    static inline SharedValue<bool> IsInit{false};
    // Signs the local player in (the result goes to the log) and keeps the game running in the background.
    static void Init();
    // The leaderboard screen; a player not signed in is signed in first, and sees it only if that succeeds.
    static void ShowLeaderBoard();
};

}  // namespace game
