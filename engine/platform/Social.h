#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/SocialProvider.h"

namespace engine {

// Sign-in, achievements and leaderboards. Every callback runs on the main thread on a later frame
// (see MainThread), never inside the call. The default provider is a LocalSocialProvider whose sign-in fails.
class Social {
public:
    using Result = std::function<void(bool)>;

    // Replaces the provider; the player counts as signed out until the new one says otherwise.
    static void SetProvider(std::unique_ptr<SocialProvider> provider);
    static SocialProvider& provider();

    static void Authenticate(Result done);
    // True once a sign-in result of true has been delivered.
    static bool IsAuthenticated() { return _authenticated; }
    static void ReportProgress(const std::string& achievementId, double percent, Result done = {});
    static void ReportScore(const std::string& leaderboardId, int64_t score, Result done = {});
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    static std::optional<SocialScreen> screen() { return provider().screen(); }
    static void CloseScreen() { provider().CloseScreen(); }

private:
    static SocialProvider::Result Deliver(Result done);

    static inline std::unique_ptr<SocialProvider> _provider;
    static inline bool _authenticated = false;
    static inline uint64_t _generation = 0;  // answers of a replaced provider are dropped
};

}  // namespace engine
