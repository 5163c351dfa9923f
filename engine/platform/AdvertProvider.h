#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class AdKind { Rewarded, Interstitial };
// Finished: watched to the end (grant the reward). Skipped: closed early. Failed: nothing could be shown.
enum class AdResult { Finished, Skipped, Failed };

// What a full-screen advert shows while it plays, for the interface to draw.
struct AdvertOverlay {
    AdKind kind = AdKind::Rewarded;
    float length = 0;     // seconds
    float remaining = 0;  // seconds of countdown left; at 0 closing earns the reward
};

// The advert mediation package.
class AdvertProvider {
public:
    using Handler = std::function<void(AdResult result, const std::string& network)>;
    virtual ~AdvertProvider() = default;

    // Starts (or restarts) loading adverts; safe to call at any time.
    virtual void Initialize() = 0;
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded(Handler done) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsConsentRecorded() const = 0;
    virtual void RecordConsent(bool accept) = 0;

    // Advances loading and playing adverts by unscaled time.
    virtual void Update(float /*unscaledDt*/) {}
    virtual std::optional<AdvertOverlay> overlay() const { return std::nullopt; }
    // The player's close button on the overlay.
    virtual void CloseOverlay() {}
};

}  // namespace engine
