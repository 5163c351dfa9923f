#pragma once
#include <map>

#include "engine/platform/SocialProvider.h"

namespace engine {

// Stands in for the platform service on machines without one: sign-in succeeds only when configured to
// (--signin=ok), progress and best scores are kept in memory, the achievements screen is log lines and the
// leaderboard a screen of its own over the game (SocialScreenView) until it is closed.
class LocalSocialProvider : public SocialProvider {
public:
    explicit LocalSocialProvider(bool signInSucceeds = false) : _signInSucceeds(signInSucceeds) {}

    void Authenticate(Result done) override;
    void ReportProgress(const std::string& achievementId, double percent, Result done) override;
    void ReportScore(const std::string& leaderboardId, int64_t score, Result done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    std::optional<SocialScreen> screen() const override { return _screen; }
    void CloseScreen() override { _screen.reset(); }

    double progress(const std::string& achievementId) const;
    int64_t bestScore(const std::string& leaderboardId) const;
    int screensShown() const { return _screensShown; }

private:
    bool _signInSucceeds;
    bool _signedIn = false;
    std::map<std::string, double> _progress;
    std::map<std::string, int64_t> _scores;
    int _screensShown = 0;
    std::optional<SocialScreen> _screen;
};

}  // namespace engine
