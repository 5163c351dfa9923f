#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Fivefold";
    int width = 1280, height = 720;
    bool software = false;  // SDL's software renderer instead of an accelerated one
    bool vsync = true;
    bool resizable = true;
    bool fullscreen = false;
};

// A desktop or phone window with an SDL renderer.
class WindowTarget : public RenderTarget {
public:
    // nullptr (with a log line) when no window or renderer can be made.
    static std::unique_ptr<WindowTarget> Create(const WindowOptions& options);
    ~WindowTarget() override;
    SDL_Window* window() const { return _window; }

private:
    WindowTarget() = default;
    void RefreshSize() override;
    void Present() override;

    SDL_Window* _window = nullptr;
};

}  // namespace engine
