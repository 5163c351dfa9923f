/*
 * Runs a frame on an SDL renderer that a subclass hands over through Attach. BeginFrame clears it
 * and starts the canvas, drawing follows, and EndFrame flushes the canvas before Present shows the
 * result. The pixel readers and SaveScreenshot flush the canvas as well, so queued drawing is in
 * the renderer before its pixels are copied.
 */
#include "engine/render/RenderTarget.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace engine {

RenderTarget::RenderTarget() = default;
RenderTarget::~RenderTarget() = default;

void RenderTarget::Attach(SDL_Renderer* renderer, int width, int height) {
    _renderer = renderer;
    _width = width;
    _height = height;
    _canvas = std::make_unique<Canvas>(renderer, width, height);
}

void RenderTarget::Detach() { _canvas.reset(); }

void RenderTarget::SetSize(int width, int height) {
    _width = width;
    _height = height;
}

void RenderTarget::BeginFrame(Color clear) {
    // A subclass can call SetSize from here, so this must come before the canvas is given its size
    // for the frame.
    RefreshSize();
    // Clamps, then rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1 stays at 255.
    auto byte = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f); };
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, byte(clear.r), byte(clear.g), byte(clear.b), byte(clear.a));
    SDL_RenderClear(_renderer);
    _canvas->Begin(_width, _height);
}

void RenderTarget::EndFrame() {
    _canvas->Flush();
    Present();
}

bool RenderTarget::ReadPixels(std::vector<uint8_t>& rgba) {
    _canvas->Flush();
    rgba.resize(static_cast<size_t>(_width) * _height * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), _width * 4) != 0) {
        Log::Error("Render: reading pixels failed: {}", SDL_GetError());
        return false;
    }
    return true;
}

Color RenderTarget::ReadPixel(int x, int y) {
    // Outside the target the answer is transparent black, without a flush.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {0, 0, 0, 0};
    _canvas->Flush();
    uint8_t p[4] = {0, 0, 0, 0};
    SDL_Rect r{x, y, 1, 1};
    SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

bool RenderTarget::SaveScreenshot(const std::string& path) {
    if (!ReadPixels(_readback)) return false;
    // The surface borrows the memory of _readback, so that buffer must not be resized until the
    // surface is freed.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(_readback.data(), _width, _height, 32, _width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("Render: screenshot surface failed: {}", SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("Render: cannot write screenshot {}: {}", path, IMG_GetError());
    else Log::Info("Render: screenshot written to {}", path);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
