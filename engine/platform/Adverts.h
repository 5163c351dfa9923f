#pragma once
#include <memory>
#include <optional>

#include "engine/platform/AdvertProvider.h"

namespace engine {

// The game's one advert service. Results run on the main thread on a later frame, never inside the call.
class Adverts {
public:
    using Handler = AdvertProvider::Handler;

    static void SetProvider(std::unique_ptr<AdvertProvider> provider);
    // The default provider has no adverts to show until Platform::Init configures one.
    static AdvertProvider& provider();

    static void Initialize() { provider().Initialize(); }
    static bool IsRewardedAvailable() { return provider().IsRewardedAvailable(); }
    static void ShowRewarded(Handler done);
    static bool IsInterstitialAvailable() { return provider().IsInterstitialAvailable(); }
    static void ShowInterstitial() { provider().ShowInterstitial(); }
    static bool IsConsentRecorded() { return provider().IsConsentRecorded(); }
    static void RecordConsent(bool accept) { provider().RecordConsent(accept); }

    static std::optional<AdvertOverlay> overlay() { return provider().overlay(); }
    static void CloseOverlay() { provider().CloseOverlay(); }

private:
    static inline std::unique_ptr<AdvertProvider> _provider;
    static inline uint64_t _generation = 0;
};

}  // namespace engine
