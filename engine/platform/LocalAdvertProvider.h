#pragma once
#include <string>

#include "engine/platform/AdvertProvider.h"
#include "engine/platform/PlatformConfig.h"

namespace engine {

// Adverts without a network: each kind takes a while to load (or never loads), then plays a countdown of the
// advert's length. Closing before the end skips it (no reward); closing at the end finishes it. In headless
// runs nobody can close it, so it finishes on its own at the end. Consent is kept in the data folder.
class LocalAdvertProvider : public AdvertProvider {
public:
    explicit LocalAdvertProvider(const PlatformConfig& config);

    void Initialize() override;
    bool IsRewardedAvailable() const override { return Ready(AdKind::Rewarded); }
    void ShowRewarded(Handler done) override;
    bool IsInterstitialAvailable() const override { return Ready(AdKind::Interstitial); }
    void ShowInterstitial() override;
    bool IsConsentRecorded() const override { return _consentRecorded; }
    void RecordConsent(bool accept) override;
    bool consentAccepted() const { return _consentAccepted; }

    void Update(float unscaledDt) override;
    std::optional<AdvertOverlay> overlay() const override;
    void CloseOverlay() override;

private:
    static constexpr const char* kNetwork = "local";
    struct Slot {
        bool loading = false;
        bool ready = false;
        float loadLeft = 0;
    };
    struct Playing {
        bool active = false;
        AdvertOverlay view;
        Handler done;
    };

    Slot& SlotOf(AdKind kind) { return _slots[static_cast<int>(kind)]; }
    bool Ready(AdKind kind) const { return !_playing.active && _slots[static_cast<int>(kind)].ready; }
    void Load(AdKind kind);
    void Show(AdKind kind, Handler done);
    void Finish(AdResult result);
    void SetAppPaused(bool paused) const;
    void LoadConsent();
    std::string ConsentFile() const;

    AdsMode _mode;
    bool _headless;
    bool _pausesApp;
    float _length, _loadSeconds;
    std::string _dataDir;
    Slot _slots[2];
    Playing _playing;
    bool _consentRecorded = false, _consentAccepted = false;
};

}  // namespace engine
