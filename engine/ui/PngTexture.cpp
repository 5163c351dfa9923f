/*
 * Turns PNG bytes into a texture in stages, each of which can end with an empty texture and a
 * reason. The declared size is read straight from the header first, then SDL_image decodes, SDL
 * converts to a fixed RGBA layout, and the rows are copied into the texture. The result can be
 * wrapped as an icon sprite whose draw callback shares ownership of the texture.
 */
#include "engine/ui/PngTexture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kHeaderEnd = 33;  // signature, then the IHDR chunk: length, type, 13 bytes, checksum

// Reads four bytes, highest first: 00 00 01 00 gives 256. The caller must ensure that at + 3 is
// inside the span.
uint32_t BigEndian(std::span<const uint8_t> b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// The size the header declares, or the reason the bytes are no PNG worth decoding.
std::string CheckHeader(std::span<const uint8_t> bytes, int maxSide) {
    // The length test comes first, since the comparison and the fixed offsets read below, up to
    // byte 23, rely on it.
    if (bytes.size() < kHeaderEnd || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
        return "not a PNG";
    if (BigEndian(bytes, 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return "no PNG header";
    const uint32_t w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
    // Compared as unsigned, so a declared size above the signed range is refused as too large
    // instead of turning negative.
    const auto limit = static_cast<uint32_t>(maxSide);
    if (w == 0 || h == 0 || w > limit || h > limit)
        return "size " + std::to_string(w) + "x" + std::to_string(h) + " outside 1.." + std::to_string(maxSide);
    return {};
}

// Lets unique_ptr release surfaces through SDL, so each early return in Decode frees what was made
// so far.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

PngTexture::Result PngTexture::Decode(std::span<const uint8_t> bytes, int maxSide) {
    if (std::string why = CheckHeader(bytes, maxSide); !why.empty()) return {nullptr, why};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return {nullptr, SDL_GetError()};
    Surface decoded(IMG_LoadPNG_RW(rw));
    // The loader leaves the stream open, so it is closed here, before the result is tested, to
    // cover failure as well. The stream only refers to the caller's bytes, which must stay alive
    // until this point.
    SDL_RWclose(rw);
    if (!decoded) return {nullptr, std::string("cannot decode: ") + IMG_GetError()};
    // Whatever the file's own format (palette, grey, no alpha), RGBA32 gives four bytes a pixel in
    // R, G, B, A memory order, which the row size below depends on.
    Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {nullptr, SDL_GetError()};
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    if (texture->width() != rgba->w || texture->height() != rgba->h) return {nullptr, "empty image"};
    SDL_LockSurface(rgba.get());
    const auto rowBytes = static_cast<size_t>(rgba->w) * 4;
    // Row by row because a surface's pitch may exceed width * 4 through padding, while the
    // texture's rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(texture->data() + static_cast<size_t>(y) * rowBytes,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch, rowBytes);
    SDL_UnlockSurface(rgba.get());
    texture->MarkChanged();
    return {std::move(texture), {}};
}

VectorSprite PngTexture::Sprite(std::shared_ptr<const Texture> texture) {
    // Read before the lambda takes the pointer over by move.
    Vec2 size{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return VectorSprite::Icon(
        [texture = std::move(texture)](Canvas& canvas, const Rect& r, Color tint) {
            canvas.DrawTexture(*texture, r, tint);
        },
        size);
}

}  // namespace engine
