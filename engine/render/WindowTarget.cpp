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
    const bool software = UsesSoftwareRenderer(o, "/dev");
    // A software renderer draws into the window's own framebuffer; without this SDL would put a
    // GL texture in between, which costs more than it saves on software GL.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 rflags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (o.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rflags);
    // A system without a framebuffer of its own (Wayland) shows even a software renderer through GL.
    if (!renderer && software && !o.software) {
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer && !software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("Render: renderer failed: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<WindowTarget> target(new WindowTarget());
    target->_window = window;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    target->Attach(renderer, w, h);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        Log::Info("Render: window {}x{} on {}", w, h, info.name);
        target->_drawsIntoFramebuffer = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return target;
}

WindowTarget::~WindowTarget() {
    SDL_Renderer* r = renderer();
    Detach();
    if (r) SDL_DestroyRenderer(r);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // balances the init in Create
}

void WindowTarget::RefreshSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer(), &w, &h) == 0 && w > 0 && h > 0) SetSize(w, h);
    // The framebuffer is made anew when the window changes size: hand the canvas the current one each frame
    // so that it writes its shapes straight in, as it does offscreen, instead of through SDL's triangles.
    if (_drawsIntoFramebuffer) canvas().DrawDirectTo(SDL_GetWindowSurface(_window));
}

void WindowTarget::Present() { SDL_RenderPresent(renderer()); }

}  // namespace engine
