/*
 * Routes rewarded results from the current provider to the main thread, dropping those whose
 * provider was replaced in the meantime.
 */
#include "engine/platform/Adverts.h"

#include "engine/platform/LocalAdvertProvider.h"
#include "engine/platform/MainThread.h"

namespace engine {

void Adverts::SetProvider(std::unique_ptr<AdvertProvider> provider) {
    _provider = std::move(provider);
    ++_generation;
}

AdvertProvider& Adverts::provider() {
    if (!_provider) {
        PlatformConfig none;
        none.ads = AdsMode::Unavailable;
        _provider = std::make_unique<LocalAdvertProvider>(none);
    }
    return *_provider;
}

void Adverts::ShowRewarded(Handler done) {
    provider().ShowRewarded(
        [done = std::move(done), generation = _generation](AdResult r, const std::string& net) {
            // The generation is compared when the posted task runs, so a result already queued is
            // dropped too if SetProvider was called since.
            MainThread::Post([done, generation, r, net] {
                if (generation == _generation && done) done(r, net);
            });
        });
}

}  // namespace engine
