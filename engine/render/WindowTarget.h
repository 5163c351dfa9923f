#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderTarget.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Fivefold";
    int width = 1280, height = 720;
    // SDL's software renderer instead of an accelerated one; it is also taken where no graphics device is
    // present (see UsesSoftwareRenderer).
    bool software = false;
    bool vsync = true;
    bool resizable = true;
    bool fullscreen = false;
};

// A desktop or phone window with an SDL renderer.
class WindowTarget : public RenderTarget {
public:
    // nullptr (with a log line) when no window or renderer can be made.
    static std::unique_ptr<WindowTarget> Create(const WindowOptions& options);
    // Whether the device folder (/dev) shows a graphics device that GL could draw with.
    static bool GraphicsDevicePresent(const std::filesystem::path& devices);
    // The canvas is drawn on the CPU, so an accelerated renderer only uploads and shows it. Where GL itself
    // would draw on the CPU (no graphics device: a virtual display, a container) its context costs a third of
    // a second of start-up and tens of megabytes of driver, and each frame an extra copy: the window's own
    // framebuffer is the shorter way. A renderer named in SDL_RENDER_DRIVER is always honoured.
    static bool UsesSoftwareRenderer(const WindowOptions& options, const std::filesystem::path& devices);
    ~WindowTarget() override;
    SDL_Window* window() const { return _window; }

private:
    WindowTarget() = default;
    void RefreshSize() override;
    void Present() override;

    SDL_Window* _window = nullptr;
    bool _drawsIntoFramebuffer = false;  // a software renderer on the window's own framebuffer
};

}  // namespace engine
