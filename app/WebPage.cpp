#include "app/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/audio/AudioLibrary.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"
#include "game/session/ScenarioDump.h"

namespace app {

namespace {

// The last frames' work and the times they ended, for the page's figures.
struct FrameStats {
    static constexpr size_t kFrames = 240;
    std::array<double, kFrames> work{};
    std::array<double, kFrames> ends{};
    size_t count = 0;
};

FrameStats& Stats() {
    static FrameStats stats;
    return stats;
}

std::string& Reply() {
    static std::string reply;
    return reply;
}

void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

}  // namespace

void WebPage::Start() {
    // The store commits to the in-memory file system; the page then copies the folder to IndexedDB.
    engine::PrefsStore::SetCommitListener([](const std::filesystem::path& file) {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"  // EM_ASM names its arguments $0, $1...
        EM_ASM({ Module.fivefoldPersist(UTF8ToString($0)); }, file.c_str());
#pragma clang diagnostic pop
    });
}

void WebPage::FrameDone(double workMs) {
    auto& s = Stats();
    size_t slot = s.count % FrameStats::kFrames;
    s.work[slot] = workMs;
    s.ends[slot] = emscripten_get_now();
    ++s.count;
}

void WebPage::FirstFrame() {
    EM_ASM({ Module.fivefoldFirstFrame(); });
}

}  // namespace app

extern "C" {

// The run as the scenario dumps describe it, as JSON text (valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* fivefold_dump() {
    auto dump = game::ScenarioDump::Build();
    dump["frame"] = app::Stats().count;
    app::Reply() = dump.dump();
    return app::Reply().c_str();
}

// Frames done, clips still to synthesise, frames per second over the kept frames, and the median and
// 99th-percentile work per frame.
EMSCRIPTEN_KEEPALIVE const char* fivefold_frame_stats() {
    const auto& s = app::Stats();
    size_t n = std::min(s.count, app::FrameStats::kFrames);
    nlohmann::json j{{"frames", s.count}, {"clipsWaiting", engine::AudioLibrary::PendingCount()}};
    if (n >= 2) {
        size_t last = (s.count - 1) % app::FrameStats::kFrames, first = (s.count - n) % app::FrameStats::kFrames;
        j["fps"] = static_cast<double>(n - 1) * 1000.0 / (s.ends[last] - s.ends[first]);
        std::array<double, app::FrameStats::kFrames> work = s.work;
        std::sort(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(n));
        j["workMedianMs"] = work[n / 2];
        j["workP99Ms"] = work[std::min(n - 1, n * 99 / 100)];
    }
    app::Reply() = j.dump();
    return app::Reply().c_str();
}

// A hidden tab or a locked phone is the app going to the background: the run pauses as on losing focus.
EMSCRIPTEN_KEEPALIVE void fivefold_visible(int visible) {
    engine::World::Get().NotifyPause(visible == 0);
}

// The browser's back gesture is the Back key.
EMSCRIPTEN_KEEPALIVE void fivefold_back() {
    app::PushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    app::PushKey(SDL_KEYUP, SDLK_AC_BACK);
}

}  // extern "C"
