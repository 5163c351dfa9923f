/*
 * Moves each advert kind through loading, ready, playing and finished, with Update as the clock
 * for both the loads and the countdown. Load starts a slot's timer, Update marks the slot ready,
 * Show uses it up, and Finish ends the playback and starts the next load of that kind. There is
 * one playback at a time, and while it is active Ready answers false for both kinds. Initialize
 * has to run before the first advert can load. Consent is kept apart from this: the constructor
 * reads it and RecordConsent replaces it.
 */
#include "engine/platform/LocalAdvertProvider.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/core/World.h"
#include "engine/platform/MainThread.h"

namespace engine {

namespace {
const char* KindName(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}
}  // namespace

// Negative times from the settings count as 0. Slow mode differs from the others only in its load
// time, by default 8 s instead of 1 s.
LocalAdvertProvider::LocalAdvertProvider(const PlatformConfig& config)
    : _mode(config.adsMode()),
      _headless(config.headless),
      _pausesApp(config.advertPausesApp),
      _length(std::max(0.f, config.advertSeconds)),
      _loadSeconds(std::max(
          0.f, config.adsMode() == AdsMode::Slow ? config.advertSlowLoadSeconds : config.advertLoadSeconds)),
      _dataDir(config.dataDir) {
    LoadConsent();
}

void LocalAdvertProvider::Initialize() {
    if (_mode == AdsMode::Unavailable) {
        Log::Debug("Adverts: no advert can be loaded");
        return;
    }
    Load(AdKind::Rewarded);
    Load(AdKind::Interstitial);
}

void LocalAdvertProvider::Load(AdKind kind) {
    Slot& s = SlotOf(kind);
    // A slot that is ready or already counting is left alone, so a repeated call does not restart
    // its wait.
    if (s.ready || s.loading || _mode == AdsMode::Unavailable) return;
    s.loading = true;
    s.loadLeft = _loadSeconds;
}

void LocalAdvertProvider::ShowRewarded(Handler done) {
    Show(AdKind::Rewarded, std::move(done));
}
void LocalAdvertProvider::ShowInterstitial() {
    Show(AdKind::Interstitial, {});
}

void LocalAdvertProvider::Show(AdKind kind, Handler done) {
    if (!Ready(kind)) {
        Log::Debug("Adverts: no {} advert ready", KindName(kind));
        if (done) done(AdResult::Failed, kNetwork);
        return;
    }
    SlotOf(kind).ready = false;
    _playing = {true, {kind, _length, _length}, std::move(done)};
    Log::Info("Adverts: showing an advert ({}) of {:.0f} s", KindName(kind), _length);
    SetAppPaused(true);
    // Here Finish runs inside this call, so the handler gets Skipped before Show returns.
    if (_mode == AdsMode::CloseEarly) Finish(AdResult::Skipped);
}

void LocalAdvertProvider::Update(float unscaledDt) {
    for (int k = 0; k < 2; ++k) {
        Slot& s = _slots[k];
        // Loads go on while an advert plays, and a load time of 0 still needs one Update before
        // the slot is ready.
        if (s.loading && (s.loadLeft -= unscaledDt) <= 0) {
            s.loading = false;
            s.ready = true;
        }
    }
    if (!_playing.active) return;
    _playing.view.remaining = std::max(0.f, _playing.view.remaining - unscaledDt);
    // Outside headless runs the countdown rests at 0 until CloseOverlay is called.
    if (_headless && _playing.view.remaining <= 0) Finish(AdResult::Finished);
}

std::optional<AdvertOverlay> LocalAdvertProvider::overlay() const {
    if (!_playing.active) return std::nullopt;
    return _playing.view;
}

void LocalAdvertProvider::CloseOverlay() {
    // With a 5 s advert, closing with 2 s left gives Skipped and closing at 0 gives Finished.
    if (_playing.active) Finish(_playing.view.remaining > 0 ? AdResult::Skipped : AdResult::Finished);
}

void LocalAdvertProvider::Finish(AdResult result) {
    // The playback is moved out and cleared before the handler runs, so the handler may show the
    // other kind if it is ready. Clearing afterwards would wipe out that new playback.
    Playing ended = std::move(_playing);
    _playing = {};
    Log::Info("Adverts: {} advert {}", KindName(ended.view.kind),
              result == AdResult::Finished ? "watched to the end" : "closed early");
    SetAppPaused(false);
    Load(ended.view.kind);  // the next one starts loading at once
    if (ended.done) ended.done(result, kNetwork);
}

void LocalAdvertProvider::SetAppPaused(bool paused) const {
    if (!_pausesApp) return;
    // Pause and resume go through the same queue, so the World hears of them in the order they
    // were posted.
    MainThread::Post([paused] { World::Get().NotifyPause(paused); });
}

std::string LocalAdvertProvider::ConsentFile() const {
    return _dataDir.empty() ? std::string()
                            : (std::filesystem::path(_dataDir) / "advert-consent.json").string();
}

void LocalAdvertProvider::RecordConsent(bool accept) {
    // Memory is set before the file, so the answer holds for this run even without a data folder
    // or when the write fails.
    _consentRecorded = true;
    _consentAccepted = accept;
    std::string path = ConsentFile();
    if (path.empty()) return;
    std::ofstream out(path, std::ios::trunc);
    out << nlohmann::json{{"accept", accept}}.dump();
    if (!out) Log::Warning("Adverts: consent could not be written to {}", path);
}

void LocalAdvertProvider::LoadConsent() {
    std::string path = ConsentFile();
    if (path.empty()) return;
    auto file = OutsideFile::Read(path, OutsideFile::kSettingsLimit, "Advert consent");
    if (!file.ok()) return;
    auto j = nlohmann::json::parse(file.text, nullptr, false);
    // Text that does not parse gives a discarded value, which is not an object, so it ends up at
    // end() and is never dereferenced.
    auto it = j.is_object() ? j.find("accept") : j.end();
    if (j.is_discarded() || it == j.end() || !it->is_boolean()) {
        Log::Warning("Adverts: consent file {} is unreadable; consent not recorded", path);
        return;
    }
    _consentRecorded = true;
    _consentAccepted = it->get<bool>();
}

}  // namespace engine
