/*
 * Signs the player in once at start-up, and again on demand when the leaderboard is asked for
 * while signed out.
 */
#include "game/core/Context.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Social.h"

namespace game {

void Context::Init() {
    if (IsInit) return;
    engine::Social::Authenticate([](bool success) { engine::Log::Info("Social sign-in: {}", success); });
    engine::Application::runInBackground = true;
    // Set without waiting for the sign-in result, so a later Init does not retry a failed sign-in.
    IsInit = true;
}

void Context::ShowLeaderBoard() {
    if (engine::Social::IsAuthenticated()) return engine::Social::ShowLeaderboardUI();
    engine::Social::Authenticate([](bool success) {
        if (success) engine::Social::ShowLeaderboardUI();
    });
}

}  // namespace game
