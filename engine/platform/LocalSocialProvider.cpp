/*
 * Keeps achievement progress and best scores in two maps that only ever move upwards, and calls
 * each Result before the reporting method returns. Authenticate has to come first: until it has
 * succeeded, reports answer false and store nothing, and the two screens only log a line.
 */
#include "engine/platform/LocalSocialProvider.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void LocalSocialProvider::Authenticate(Result done) {
    _signedIn = _signInSucceeds;
    done(_signedIn);
}

void LocalSocialProvider::ReportProgress(const std::string& achievementId, double percent, Result done) {
    if (!_signedIn) return done(false);
    // A first report creates the entry at 0. Reports of 120 and then 40 leave 100: the first is
    // clamped, the second is lower.
    double& stored = _progress[achievementId];
    stored = std::max(stored, std::clamp(percent, 0.0, 100.0));  // progress never goes back
    done(true);
}

void LocalSocialProvider::ReportScore(const std::string& leaderboardId, int64_t score, Result done) {
    if (!_signedIn) return done(false);
    // The first score is stored as it is, so a board whose only score is -5 keeps -5; starting
    // from 0 would lose it.
    auto [it, added] = _scores.try_emplace(leaderboardId, score);
    if (!added) it->second = std::max(it->second, score);
    done(true);
}

void LocalSocialProvider::ShowAchievementsUI() {
    if (!_signedIn) return Log::Info("Achievements: not signed in");
    ++_screensShown;
    Log::Info("Achievements: {} reported", _progress.size());
    for (auto& [id, percent] : _progress) Log::Info("  {} {:.0f}%", id, percent);
}

void LocalSocialProvider::ShowLeaderboardUI() {
    if (!_signedIn) return Log::Info("Leaderboard: not signed in");
    ++_screensShown;
    Log::Info("Leaderboard: {} boards", _scores.size());
    // The screen is a snapshot: scores reported while it is open appear only when it is shown
    // again.
    SocialScreen board{"Leaderboard", {}};
    for (auto& [id, score] : _scores) {
        Log::Info("  {} {}", id, score);
        board.lines.push_back(fmt::format("{}   {}", id, score));
    }
    if (board.lines.empty()) board.lines.emplace_back("No scores yet");
    _screen = std::move(board);
}

double LocalSocialProvider::progress(const std::string& achievementId) const {
    auto it = _progress.find(achievementId);
    return it == _progress.end() ? 0.0 : it->second;
}

int64_t LocalSocialProvider::bestScore(const std::string& leaderboardId) const {
    auto it = _scores.find(leaderboardId);
    // 0 also stands for a board without a score, so the two cases look alike to the caller.
    return it == _scores.end() ? 0 : it->second;
}

}  // namespace engine
