#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class Canvas;

// Something frames are drawn into: a window or an offscreen image. Owns the SDL renderer and the
// canvas that draws on it.
class RenderTarget {
public:
    virtual ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    float aspect() const { return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.f; }
    SDL_Renderer* renderer() const { return _renderer; }
    Canvas& canvas() { return *_canvas; }

    // Clears to `clear` and readies the canvas (pixel view).
    void BeginFrame(Color clear);
    // Flushes the canvas and shows the frame. Read pixels or save screenshots before this.
    void EndFrame();

    // The frame drawn so far, as RGBA bytes (4 per pixel, rows top to bottom).
    bool ReadPixels(std::vector<uint8_t>& rgba);
    Color ReadPixel(int x, int y);
    // Writes the frame drawn so far as a PNG; false (with a log line) when it cannot.
    bool SaveScreenshot(const std::string& path);

protected:
    RenderTarget();
    // Called by subclasses once the renderer exists.
    void Attach(SDL_Renderer* renderer, int width, int height);
    void Detach();  // destroys the canvas (its textures) before the renderer goes
    virtual void RefreshSize() {}
    virtual void Present() = 0;
    void SetSize(int width, int height);

private:
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Canvas> _canvas;
    int _width = 0, _height = 0;
    std::vector<uint8_t> _readback;
};

}  // namespace engine
