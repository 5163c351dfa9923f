#include "engine/render/WindowTarget.h"

#include <SDL2/SDL.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace engine {

bool WindowTarget::GraphicsDevicePresent(const std::filesystem::path& devices) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists(devices / "nvidia0", ec);
}

bool WindowTarget::UsesSoftwareRenderer(const WindowOptions& o, const std::filesystem::path& devices) {
    if (o.software) return true;
    if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER); named && *named) return false;
#if defined(__linux__) && !defined(__ANDROID__)
    return !GraphicsDevicePresent(devices);
#else
    (void)devices;
    return false;
#endif
}

std::unique_ptr<WindowTarget> WindowTarget::Create(const WindowOptions& o) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Render: video init failed: {}", SDL_GetError());
        return nullptr;
    }
    // Picking a driver by hint switches SDL's command batching off unless it is asked for as well.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                          o.height, flags);
    if (!window) {
        Log::Error("Render: window failed: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<WindowTarget> target(new WindowTarget());
    target->_window = window;
    if (UsesSoftwareRenderer(o, "/dev") && target->DrawOnTheCpu()) return target;
    if (!target->AttachRenderer(o)) return nullptr;
    return target;
}

bool WindowTarget::DrawOnTheCpu() {
    // Without the hint SDL would show the framebuffer through a GL texture, which is the cost avoided here.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* shown = SDL_GetWindowSurface(_window);
    if (!shown) {
        // A system without a framebuffer of its own (Wayland) shows one through GL.
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        shown = SDL_GetWindowSurface(_window);
    }
    if (!shown || !MakeFrame(shown->w, shown->h)) return false;
    Log::Info("Render: window {}x{} drawn on the CPU into its framebuffer", shown->w, shown->h);
    return true;
}

bool WindowTarget::MakeFrame(int width, int height) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* drawer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!drawer) {
        Log::Error("Render: a {}x{} frame for the window failed: {}", width, height, SDL_GetError());
        SDL_FreeSurface(frame);
        return false;
    }
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);  // copied over the window's pixels, not blended
    SDL_Renderer* old = renderer();
    Detach();
    if (old) SDL_DestroyRenderer(old);
    SDL_FreeSurface(_frame);
    _frame = frame;
    Attach(drawer, width, height);
    canvas().DrawDirectTo(frame);
    return true;
}

bool WindowTarget::AttachRenderer(const WindowOptions& o) {
    Uint32 flags = o.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (o.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(_window, -1, flags);
    if (!renderer && !o.software) renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("Render: renderer failed: {}", SDL_GetError());
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    Attach(renderer, w, h);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info("Render: window {}x{} on {}", w, h, info.name);
    return true;
}

WindowTarget::~WindowTarget() {
    SDL_Renderer* r = renderer();
    Detach();
    if (r) SDL_DestroyRenderer(r);
    SDL_FreeSurface(_frame);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // balances the init in Create
}

void WindowTarget::RefreshSize() {
    if (_frame) {
        // SDL remakes the window's framebuffer when the window is resized; the frame follows it.
        SDL_Surface* shown = SDL_GetWindowSurface(_window);
        if (shown && (shown->w != _frame->w || shown->h != _frame->h) && MakeFrame(shown->w, shown->h))
            SetSize(shown->w, shown->h);
        return;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer(), &w, &h) == 0 && w > 0 && h > 0) SetSize(w, h);
}

void WindowTarget::Present() {
    SDL_RenderPresent(renderer());
    if (!_frame) return;
    SDL_Surface* shown = SDL_GetWindowSurface(_window);
    if (shown && SDL_BlitSurface(_frame, nullptr, shown, nullptr) == 0) SDL_UpdateWindowSurface(_window);
}

}  // namespace engine
