#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A screen the service draws over the whole game while it is open (the local stand-in's leaderboard).
struct SocialScreen {
    std::string title;
    std::vector<std::string> lines;
};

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
    // The service's own screen, while one is open; services whose screens are the system's show none.
    virtual std::optional<SocialScreen> screen() const { return std::nullopt; }
    virtual void CloseScreen() {}
};

}  // namespace engine
