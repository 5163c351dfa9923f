#pragma once
#include <map>

#include "engine/platform/SocialProvider.h"

namespace engine {

// Stands in for the platform service on machines without one: sign-in succeeds only when configured to
// (--signin=ok), progress and best scores are kept in memory, and the screens are log lines.
class LocalSocialProvider : public SocialProvider {
public:
    explicit LocalSocialProvider(bool signInSucceeds = false) : _signInSucceeds(signInSucceeds) {}

    void Authenticate(Result done) override;
    void ReportProgress(const std::string& achievementId, double percent, Result done) override;
    void ReportScore(const std::string& leaderboardId, int64_t score, Result done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    double progress(const std::string& achievementId) const;
    int64_t bestScore(const std::string& leaderboardId) const;
    int screensShown() const { return _screensShown; }

private:
    bool _signInSucceeds;
    bool _signedIn = false;
    std::map<std::string, double> _progress;
    std::map<std::string, int64_t> _scores;
    int _screensShown = 0;
};

}  // namespace engine
