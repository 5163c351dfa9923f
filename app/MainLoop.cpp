#include "app/MainLoop.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowTarget.h"
#include "engine/ui/UIScreen.h"
#include "game/session/GameBoot.h"
#include "game/session/ReplayFile.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/WebPage.h"
#endif

namespace app {

namespace {
constexpr float kHeadlessFrame = 1.f / 60.f;
}

// Before the start's threads exist: adding variables to the environment beside them is not safe.
void MainLoop::SetEnvironment() {
    if (_options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return;
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // The game reads keys and never typed text, so the X input method that SDL's video opens needs no compose
    // table: parsing the locale's (thousands of lines) is a third of the video start. Given back once SDL has
    // started, so what the game opens later (a browser for a link) gets the player's own.
    _noComposeTable.emplace("XCOMPOSEFILE", "/dev/null");
#endif
}

bool MainLoop::InitSdl() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        engine::Log::Error("SDL could not start: {}", SDL_GetError());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Log::Info("No game controller support: {}", SDL_GetError());
    return true;
}

// Headless runs draw only when a picture is asked for, so simulations run at full speed.
bool MainLoop::CreateTarget() {
    const auto& [left, top, right, bottom] = _options.safeArea;
    engine::UIScreen::safeArea = {static_cast<float>(left), static_cast<float>(top),
                                  static_cast<float>(right), static_cast<float>(bottom)};
    if (_options.headless && _options.screenshotPath.empty()) {
        // Nothing is drawn, but the view and the interface take the size asked for, as a window's would: a
        // recording made in a window then replays headless the same way.
        UseScreenSize(_options.width, _options.height);
        return true;
    }
    if (_options.headless) {
        _target = engine::OffscreenTarget::Create(_options.width, _options.height);
    } else {
        engine::WindowOptions w;
        w.width = _options.width;
        w.height = _options.height;
        _target = engine::WindowTarget::Create(w);
    }
    if (!_target) return false;
    UseScreenSize(_target->width(), _target->height());
    engine::RenderSystem::Get().SetTarget(_target.get());
    return true;
}

// A replay plays headless at the size it was recorded at, which decides the view and where its presses land.
bool MainLoop::TakeReplaySize() {
    if (_options.replayPath.empty()) return true;
    auto replay = game::ReplayFile::Load(_options.replayPath);
    if (!replay) return false;
    _options.headless = true;
    _options.width = replay->width;
    _options.height = replay->height;
    return true;
}

void MainLoop::UseScreenSize(int width, int height) {
    const engine::Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    engine::Input::SetScreenSize(size);
    engine::UIScreen::size = size;
    engine::RenderSystem::Get().SetScreenSize(width, height);
}

// A numbered screenshot name (e.g. shot-%04d.png) takes a picture every `screenshotEvery` frames from --at
// on; otherwise one picture at --at.
void MainLoop::QueueScreenshots(int64_t frame) {
    if (!_shots || frame < _options.screenshotFrame) return;
    if (!_shots->numbered()) {
        if (frame == _options.screenshotFrame)
            engine::RenderSystem::Get().RequestScreenshot(_shots->Name(0), static_cast<uint64_t>(frame));
        return;
    }
    int64_t n = frame - _options.screenshotFrame;
    if (n % _options.screenshotEvery != 0) return;
    engine::RenderSystem::Get().RequestScreenshot(
        _shots->Name(static_cast<int>(n / _options.screenshotEvery)), static_cast<uint64_t>(frame));
}

void MainLoop::PumpEvents() {
    SDL_Event e;
    auto& world = engine::World::Get();
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) _quit = true;
        if (e.type == SDL_APP_WILLENTERBACKGROUND) world.NotifyPause(true);
        if (e.type == SDL_APP_DIDENTERFOREGROUND) world.NotifyPause(false);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            world.NotifyFocus(true);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            world.NotifyFocus(false);
        game::GameBoot::OnEvent(e);
    }
}

void MainLoop::Pace(uint64_t frameStartTicks) const {
    int fps = engine::Application::targetFrameRate;
    if (_options.headless || fps <= 0) return;
    uint64_t budget = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(fps);
    uint64_t spent = SDL_GetPerformanceCounter() - frameStartTicks;
    if (spent < budget)
        SDL_Delay(static_cast<uint32_t>((budget - spent) * 1000 / SDL_GetPerformanceFrequency()));
}

// When the first frame is done, for start-up timing (tools/perf.sh): the time since Run began, and the wall
// clock, which a launcher compares with its own at the launch to count the loader and static start-up too.
void MainLoop::ReportFirstFrame(std::chrono::steady_clock::time_point runStart) {
    using namespace std::chrono;
    double ms = duration<double, std::milli>(steady_clock::now() - runStart).count();
    auto wall = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    engine::Log::Info("First frame presented {:.1f} ms after start-up began (wall clock {}.{:06} s)", ms,
                      wall / 1000000, wall % 1000000);
#ifdef __EMSCRIPTEN__
    WebPage::FirstFrame();
#endif
}

bool MainLoop::Begin() {
    _runStart = std::chrono::steady_clock::now();
    if (!engine::Log::SetLevel(_options.logLevel))
        engine::Log::Warning("Unknown log level {}", _options.logLevel);
    SetEnvironment();
    game::GameBoot::Prepare();
    const bool started = InitSdl();
    _noComposeTable.reset();
    if (!started) return false;
    // The seed is always known, so a recording can give it to its replay.
    if (!_options.seed) _options.seed = SDL_GetPerformanceCounter();
    engine::Random::InitState(*_options.seed);
    if (!TakeReplaySize()) {
        SDL_Quit();
        return false;
    }
    if (!CreateTarget()) {
        engine::Log::Error("No window or drawing target could be made");
        SDL_Quit();
        return false;
    }
    if (!game::GameBoot::Start(_options)) {
        CloseSdl();
        return false;
    }
    _lastTicks = SDL_GetPerformanceCounter();
    return true;
}

bool MainLoop::Step() {
    if (_quit || engine::Application::quitRequested) return false;
    if (_options.frames >= 0 && _frame >= _options.frames) return false;
    uint64_t start = SDL_GetPerformanceCounter();
    PumpEvents();
    float dt = _options.headless
                   ? kHeadlessFrame
                   : static_cast<float>(start - _lastTicks) / static_cast<float>(SDL_GetPerformanceFrequency());
    _lastTicks = start;
    if (!game::GameBoot::BeforeFrame()) return false;
    dt = game::GameBoot::FrameTime(dt);
    QueueScreenshots(_frame);
    engine::World::Get().Frame(dt);
    const bool first = _frame == 0;
    if (first) ReportFirstFrame(_runStart);
    ++_frame;
#ifdef __EMSCRIPTEN__
    // The browser paces its own frames.
    WebPage::FrameDone(static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                       static_cast<double>(SDL_GetPerformanceFrequency()));
#else
    // The first frame has no scene yet (the first one is built at its end), so the frame that shows it
    // follows at once.
    if (!first) Pace(start);
#endif
    return true;
}

int MainLoop::End() {
    auto& world = engine::World::Get();
    world.NotifyQuit();
    int code = game::GameBoot::Shutdown();
    if (int failed = engine::RenderSystem::Get().screenshotFailures(); failed > 0 && code == 0) {
        engine::Log::Error("{} picture(s) could not be written", failed);
        code = 1;
    }
    world.Reset();
    CloseSdl();
    return code;
}

// The window goes before SDL does: closed after it, it would touch a video system that is gone.
void MainLoop::CloseSdl() {
    engine::RenderSystem::Get().SetTarget(nullptr);
    _target.reset();
    SDL_Quit();
}

int MainLoop::Run() {
#ifdef __EMSCRIPTEN__
    WebPage::Start();
#endif
    if (!Begin()) {
        game::GameBoot::FinishPrepared();
        return 1;
    }
#ifdef __EMSCRIPTEN__
    // No blocking loop in a page: the browser calls a frame at each display refresh.
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* loop = static_cast<MainLoop*>(self);
            if (loop->Step()) return;
            emscripten_cancel_main_loop();
            loop->End();
        },
        this, 0, 1);
    return 0;
#else
    while (Step()) {
    }
    const int code = End();
    game::GameBoot::FinishPrepared();
    return code;
#endif
}

}  // namespace app
