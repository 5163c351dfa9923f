/*
 * Wires the local services to one configuration and ties them to the World's frame. Init settles
 * the configuration first, hands each service its part, then installs the views, the input capture
 * and the hooks. From then on the World hook calls Update, while CoversGame decides both when
 * input is captured and when the game is held. Reset undoes the service setup but leaves the hook
 * in place.
 */
#include "engine/platform/Platform.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/ProcessResets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/AdvertOverlayView.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/ImageCache.h"
#include "engine/platform/Links.h"
#include "engine/platform/LocalAdvertProvider.h"
#include "engine/platform/LocalSocialProvider.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/PushInbox.h"
#include "engine/platform/Social.h"
#include "engine/platform/SocialScreenView.h"
#include "engine/platform/TrustedClock.h"
#include "engine/platform/Vibrator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Without a data folder the result is empty rather than a bare file name, which would land in the
// working directory.
std::string InData(const std::string& dataDir, const char* name) {
    return dataDir.empty() ? std::string() : (fs::path(dataDir) / name).string();
}
}  // namespace

void Platform::Init(PlatformConfig config) {
    ProcessResets::Add(&Platform::Reset);
    // This must come before the services are set up, since they take their values from the
    // finished configuration.
    config.LoadSettings();
    _config = std::move(config);
    const auto& c = _config;
    Social::SetProvider(std::make_unique<LocalSocialProvider>(c.signInSucceeds.value_or(false)));
    Adverts::SetProvider(std::make_unique<LocalAdvertProvider>(c));
    TrustedClock::Set(TrustedClock(TrustedClock::SystemSources(), c.fixedClock));
    Links::Configure({c.installedApps, c.storeUrl, !c.headless});
    ImageCache::Configure(InData(c.dataDir, "image-cache"), c.imageSourceDir);
    // A configured path wins over the default in the data folder. With neither, the path is empty
    // and the inbox is not polled.
    PushInbox::Configure(c.pushInboxPath.empty() ? InData(c.dataDir, "push-inbox.json") : c.pushInboxPath,
                         c.pushPollSeconds);
    Log::Info("Platform: adverts {}, sign-in {}, clock starts {}",
              c.adsMode() == AdsMode::Available ? "available" : "limited",
              c.signInSucceeds.value_or(false) ? "ok" : "fails", TrustedClock::Get().Now().ToIso());
    AdvertOverlayView::Install();
    SocialScreenView::Install();
    Input::SetCapture(CoversGame, [] {
        RenderTarget* t = RenderSystem::Get().target();
        // The advert is asked first, so it gets the input when a social screen is open as well.
        if (Adverts::overlay()) {
            if (t) AdvertOverlayView::HandleInput(t->width(), t->height());
            return;
        }
        // Back closes the board even where nothing is drawn.
        SocialScreenView::HandleInput(t ? t->width() : 0, t ? t->height() : 0);
    });
    MainThread::EnsureHook();
    if (_hooked) return;
    _hooked = true;
    // Static state only, so the hook stays valid across World::Reset.
    World::Get().AddHook(Phase::Services, [](float) { Update(Time::unscaledDeltaTime); });
    // A full-screen layer holds the game's time and interface, and takes the input.
    World::Get().SetHold(CoversGame);
}

bool Platform::CoversGame() { return Adverts::overlay().has_value() || Social::screen().has_value(); }

// Takes unscaled time because a playing advert holds the game's time; on scaled time its countdown
// could stand still.
void Platform::Update(float unscaledDt) {
    Adverts::provider().Update(unscaledDt);
    Vibrator::Update(unscaledDt);
    PushInbox::Update(unscaledDt);
}

void Platform::Reset() {
    // This also drops a queued delivery of the push inbox, whose waiting notifications are cleared
    // next. _hooked stays true, so a later Init does not add a second hook.
    MainThread::Clear();
    PushInbox::Reset();
    Vibrator::Cancel();
    Vibrator::SetMotor({});
    Links::Configure({});
    Links::ClearOpened();
    ImageCache::Configure({}, {});
    Social::SetProvider(nullptr);
    Adverts::SetProvider(nullptr);
    _config = {};
}

}  // namespace engine
