#pragma once
#include <memory>

#include "engine/render/RenderTarget.h"

struct SDL_Surface;

namespace engine {

// A software renderer drawing into an image in memory: needs no display, draws the same frames
// as a window (headless runs, tests, screenshots, render-to-texture).
class OffscreenTarget : public RenderTarget {
public:
    // nullptr (with a log line) when SDL cannot make the surface or renderer.
    static std::unique_ptr<OffscreenTarget> Create(int width, int height);
    ~OffscreenTarget() override;
    SDL_Surface* surface() const { return _surface; }

private:
    OffscreenTarget() = default;
    void Present() override;

    SDL_Surface* _surface = nullptr;
};

}  // namespace engine
