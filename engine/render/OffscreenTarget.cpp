/*
 * Pairs an SDL surface with a software renderer that draws into it, and owns both. Create makes
 * the surface first, and the destructor releases them in the opposite order.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Render: offscreen target of {}x{} refused", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Render: offscreen surface failed: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("Render: software renderer failed: {}", SDL_GetError());
        // No target owns the surface yet, so it has to be freed by hand.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. Once the members below are set, the
    // destructor takes care of both resources.
    std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
    target->_surface = surface;
    target->Attach(renderer, width, height);
    target->canvas().DrawDirectTo(surface);
    return target;
}

OffscreenTarget::~OffscreenTarget() {
    // Fetched before Detach, while the target still holds it, since Detach leaves the destroying
    // to this destructor.
    SDL_Renderer* r = renderer();
    Detach();
    if (r) SDL_DestroyRenderer(r);
    if (_surface) SDL_FreeSurface(_surface);
}

}  // namespace engine

namespace engine {
void OffscreenTarget::Present() { SDL_RenderPresent(renderer()); }  // runs whatever SDL still holds
}  // namespace engine
