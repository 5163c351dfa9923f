#pragma once
#include <SDL2/SDL_blendmode.h>
#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <span>

#include "engine/render/SpanFiller.h"

struct SDL_Surface;

namespace engine {

// Writes runs of one colour straight into a 32-bit surface (RGBA32, or a window's blue-first framebuffer)
// with SDL's blend equations. On targets
// that own their pixels this is far cheaper than SDL's software triangles, which walk each
// triangle's bounding box, or its rectangle fill, which streams past the cache.
class SurfaceWriter {
public:
    // Whether surfaces of this pixel format can be written; BlueFirst: blue in the first byte.
    static bool Writes(uint32_t format);
    static bool BlueFirst(uint32_t format);
    static void Write(SDL_Surface* surface, std::span<const SpanFiller::Span> spans, SDL_Color color, SDL_BlendMode mode);
    static void Row(SDL_Surface* surface, int y, int x0, int x1, SDL_Color color, SDL_BlendMode mode);
    // The spans of a triangle whose corners `corners` (pixels) carry the colours `colors`: each pixel takes
    // the colour interpolated at its centre, blended as Row blends.
    static void Shade(SDL_Surface* surface, std::span<const SpanFiller::Span> spans, const Vec2 (&corners)[3],
                      const SDL_Color (&colors)[3], SDL_BlendMode mode);
};

}  // namespace engine
