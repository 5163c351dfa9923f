#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The platform's achievements and leaderboards service. Implementations may answer at once or later, from any
// thread: Social hands every answer to the game on the main thread on a later frame.
class SocialProvider {
public:
    using Result = std::function<void(bool)>;
    virtual ~SocialProvider() = default;

    virtual void Authenticate(Result done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, Result done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, Result done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace engine
