/*
 * Writes pixel runs into a 32-bit surface's memory, as one colour or as colours interpolated over
 * a triangle. Each entry point clips rows and columns to the surface, so spans may reach past its
 * edges. Colours are put into the surface's byte order before any arithmetic, which lets the
 * blending work on byte positions without knowing the format. Opaque runs become plain fills,
 * while translucent and additive ones read each destination pixel first.
 */
#include "engine/render/SurfaceWriter.h"

#include <SDL2/SDL_endian.h>
#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace engine {

namespace {
// A window's own framebuffer keeps blue first (XRGB or ARGB as 32-bit words on this byte order). Every
// blend treats the red and blue bytes alike, so such a surface takes the same writes with the two swapped.
SDL_Color InOrderOf(const SDL_Surface* surface, SDL_Color c) {
    if (SurfaceWriter::BlueFirst(surface->format->format)) std::swap(c.r, c.b);
    return c;
}

// Copying bytes rather than shifting keeps the memory order the same on either endianness.
uint32_t Packed(SDL_Color c) {
    uint32_t packed;
    const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};  // RGBA32 is these bytes in this order
    std::memcpy(&packed, bytes, 4);
    return packed;
}
}  // namespace

bool SurfaceWriter::Writes(uint32_t format) { return format == SDL_PIXELFORMAT_RGBA32 || BlueFirst(format); }

// SDL names these formats by their place in a 32-bit word, so the names for blue in the first byte
// differ with endianness: ARGB8888 is stored B, G, R, A on little-endian.
bool SurfaceWriter::BlueFirst(uint32_t format) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
#else
    return format == SDL_PIXELFORMAT_BGRA8888 || format == SDL_PIXELFORMAT_BGRX8888;
#endif
}

void SurfaceWriter::Write(SDL_Surface* surface, std::span<const SpanFiller::Span> spans, SDL_Color color,
                          SDL_BlendMode mode) {
    // Blending at alpha 255 gives the destination a weight of 0, so it equals overwriting and can
    // share the fill below.
    if (!(mode == SDL_BLENDMODE_NONE || (mode == SDL_BLENDMODE_BLEND && color.a == 255))) {
        for (const auto& s : spans) Row(surface, s.y, s.x0, s.x1, color, mode);
        return;
    }
    // Opaque runs, most of a frame's pixels: the colour packed once and each run a plain fill.
    const uint32_t packed = Packed(InOrderOf(surface, color));
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    for (const auto& s : spans) {
        if (s.y < 0 || s.y >= surface->h) continue;
        const int x0 = std::max(s.x0, 0), x1 = std::min(s.x1, surface->w);
        if (x1 > x0)
            std::fill_n(reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(s.y) * surface->pitch) + x0, x1 - x0, packed);
    }
}

// Handles one run in any mode; whatever is neither an overwrite nor additive takes the blend path
// at the end.
void SurfaceWriter::Row(SDL_Surface* surface, int y, int x0, int x1, SDL_Color c, SDL_BlendMode mode) {
    if (y < 0 || y >= surface->h) return;
    c = InOrderOf(surface, c);
    x0 = std::max(x0, 0);
    x1 = std::min(x1, surface->w);
    if (x1 <= x0) return;
    uint8_t* p = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch + x0 * 4;
    int n = x1 - x0;
    if (mode == SDL_BLENDMODE_NONE || (mode == SDL_BLENDMODE_BLEND && c.a == 255)) {
        std::fill_n(reinterpret_cast<uint32_t*>(p), n, Packed(c));
        return;
    }
    const unsigned a = c.a, inv = 255 - a;
    const unsigned sr = c.r * a, sg = c.g * a, sb = c.b * a;
    if (mode == SDL_BLENDMODE_ADD) {
        for (int i = 0; i < n; ++i, p += 4) {
            // Additive mode leaves the destination's alpha byte alone. Colour 100 at alpha 128
            // adds (12800 + 127) / 255 = 50, and the sum stops at 255 instead of wrapping.
            p[0] = static_cast<uint8_t>(std::min(255u, p[0] + (sr + 127) / 255));
            p[1] = static_cast<uint8_t>(std::min(255u, p[1] + (sg + 127) / 255));
            p[2] = static_cast<uint8_t>(std::min(255u, p[2] + (sb + 127) / 255));
        }
        return;
    }
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    // Two channels per 32-bit multiply: red and blue, then green and alpha, each lane with its
    // exact rounded division by 255.
    const uint32_t srcRB = sr | (sb << 16), srcGA = sg | ((a * 255) << 16);
    // A 16-bit lane holds at most 255 * 255 = 65025, and adding 128 and then its own high byte
    // stays below 65536, so nothing carries into the neighbouring lane. For 32640: plus 128 is
    // 32768, plus 128 again is 32896, and the shift leaves 128.
    auto div255 = [](uint32_t x) {
        x += 0x00800080u;
        return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    };
    auto* px = reinterpret_cast<uint32_t*>(p);
    for (int i = 0; i < n; ++i) {
        uint32_t d = px[i];
        uint32_t rb = div255((d & 0x00FF00FFu) * inv + srcRB);
        // Alpha's source term was scaled by 255 so that the division gives it back whole: 128 over
        // an opaque pixel is (128 * 255 + 255 * 127) / 255 = 255.
        uint32_t ga = div255(((d >> 8) & 0x00FF00FFu) * inv + srcGA);
        px[i] = rb | (ga << 8);
    }
#else
    for (int i = 0; i < n; ++i, p += 4) {
        p[0] = static_cast<uint8_t>((sr + p[0] * inv + 127) / 255);
        p[1] = static_cast<uint8_t>((sg + p[1] * inv + 127) / 255);
        p[2] = static_cast<uint8_t>((sb + p[2] * inv + 127) / 255);
        p[3] = static_cast<uint8_t>(a + (p[3] * inv + 127) / 255);
    }
#endif
}

namespace {

// Interpolated channels can drift slightly outside the range, and converting a negative or too
// large float to a byte would be undefined. The clamp comes first; 255.5 still truncates to 255.
uint8_t ChannelByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f) + 0.5f); }

void BlendPixel(uint8_t* p, const float (&c)[4], SDL_BlendMode mode) {
    const unsigned r = ChannelByte(c[0]), g = ChannelByte(c[1]), b = ChannelByte(c[2]), a = ChannelByte(c[3]);
    if (mode == SDL_BLENDMODE_NONE || (mode == SDL_BLENDMODE_BLEND && a == 255)) {
        p[0] = static_cast<uint8_t>(r), p[1] = static_cast<uint8_t>(g), p[2] = static_cast<uint8_t>(b);
        p[3] = static_cast<uint8_t>(a);
        return;
    }
    if (mode == SDL_BLENDMODE_ADD) {
        p[0] = static_cast<uint8_t>(std::min(255u, p[0] + (r * a + 127) / 255));
        p[1] = static_cast<uint8_t>(std::min(255u, p[1] + (g * a + 127) / 255));
        p[2] = static_cast<uint8_t>(std::min(255u, p[2] + (b * a + 127) / 255));
        return;
    }
    const unsigned inv = 255 - a;
    p[0] = static_cast<uint8_t>((r * a + p[0] * inv + 127) / 255);
    p[1] = static_cast<uint8_t>((g * a + p[1] * inv + 127) / 255);
    p[2] = static_cast<uint8_t>((b * a + p[2] * inv + 127) / 255);
    p[3] = static_cast<uint8_t>(a + (p[3] * inv + 127) / 255);
}

}  // namespace

void SurfaceWriter::Shade(SDL_Surface* surface, std::span<const SpanFiller::Span> spans, const Vec2 (&v)[3],
                          const SDL_Color (&colors)[3], SDL_BlendMode mode) {
    // Twice the signed area. Either winding works because the weights divide by the same sign, but
    // a triangle with no area has no weights.
    const float d = (v[1].y - v[2].y) * (v[0].x - v[2].x) + (v[2].x - v[1].x) * (v[0].y - v[2].y);
    if (d == 0) return;
    float channel[3][4];
    for (int k = 0; k < 3; ++k) {
        const SDL_Color ck = InOrderOf(surface, colors[k]);
        channel[k][0] = ck.r, channel[k][1] = ck.g, channel[k][2] = ck.b;
        channel[k][3] = ck.a;
    }
    // Barycentric weights of corners 0 and 1 are linear in x and y; corner 2 takes the rest.
    const float w0x = (v[1].y - v[2].y) / d, w1x = (v[2].y - v[0].y) / d;
    for (const auto& s : spans) {
        if (s.y < 0 || s.y >= surface->h) continue;
        const int x0 = std::max(s.x0, 0), x1 = std::min(s.x1, surface->w);
        if (x1 <= x0) continue;
        // Sampled at the centre of the first pixel left after clipping, so cutting a run's left
        // end does not shift its colours. Starting afresh on each row also keeps the rounding
        // error of the steps within one run.
        const float qx = static_cast<float>(x0) + 0.5f - v[2].x, qy = static_cast<float>(s.y) + 0.5f - v[2].y;
        const float w0 = ((v[1].y - v[2].y) * qx + (v[2].x - v[1].x) * qy) / d;
        const float w1 = ((v[2].y - v[0].y) * qx + (v[0].x - v[2].x) * qy) / d;
        float c[4], step[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = w0 * channel[0][i] + w1 * channel[1][i] + (1 - w0 - w1) * channel[2][i];
            // Moving one pixel right takes from corner 2 what corners 0 and 1 gain, hence the
            // differences against corner 2.
            step[i] = w0x * (channel[0][i] - channel[2][i]) + w1x * (channel[1][i] - channel[2][i]);
        }
        uint8_t* p = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(s.y) * surface->pitch + x0 * 4;
        for (int x = x0; x < x1; ++x, p += 4) {
            BlendPixel(p, c, mode);
            for (int i = 0; i < 4; ++i) c[i] += step[i];
        }
    }
}

}  // namespace engine
