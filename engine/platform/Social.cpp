/*
 * Forwards sign-in, achievement and score calls to the current provider and routes each answer
 * through Deliver, which wraps the callback in a task posted to MainThread. The wrapper carries
 * the generation in force when the call was made. SetProvider raises that number, so a late answer
 * from a replaced provider reaches neither the caller nor the sign-in flag.
 */
#include "engine/platform/Social.h"

#include "engine/platform/LocalSocialProvider.h"
#include "engine/platform/MainThread.h"

namespace engine {

void Social::SetProvider(std::unique_ptr<SocialProvider> provider) {
    _provider = std::move(provider);
    _authenticated = false;
    ++_generation;
}

SocialProvider& Social::provider() {
    if (!_provider) _provider = std::make_unique<LocalSocialProvider>(false);
    return *_provider;
}

SocialProvider::Result Social::Deliver(Result done) {
    return [done = std::move(done), generation = _generation](bool ok) {
        MainThread::Post([done, generation, ok] {
            if (generation != _generation) return;
            if (done) done(ok);
        });
    };
}

void Social::Authenticate(Result done) {
    // The flag is set inside the wrapped callback, so it changes just before `done` runs, and a
    // dropped answer leaves it alone.
    provider().Authenticate(Deliver([done = std::move(done)](bool ok) {
        _authenticated = ok;
        if (done) done(ok);
    }));
}

void Social::ReportProgress(const std::string& achievementId, double percent, Result done) {
    provider().ReportProgress(achievementId, percent, Deliver(std::move(done)));
}

void Social::ReportScore(const std::string& leaderboardId, int64_t score, Result done) {
    provider().ReportScore(leaderboardId, score, Deliver(std::move(done)));
}

void Social::ShowAchievementsUI() {
    provider().ShowAchievementsUI();
}
void Social::ShowLeaderboardUI() {
    provider().ShowLeaderboardUI();
}

}  // namespace engine
