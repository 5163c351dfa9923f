/*
 * Checks that PngTexture::Decode returns the exact pixels of a valid PNG and a telling error for a
 * bad one. SmallPng() encodes a tiny image in memory, so no file on disk is needed, and the
 * refusal test makes its bad inputs by patching or cutting those bytes.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/PngTexture.h"

namespace {

using engine::PngTexture;

// A 3x2 PNG: red, green, blue on top; white, half-clear black and clear below.
std::vector<uint8_t> SmallPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                              255, 255, 255, 255, 0, 0, 0, 128, 0, 0, 0, 0};
    // A surface row may be padded beyond its 12 bytes of pixels, so the rows are copied one at a
    // time by the surface's pitch.
    for (int y = 0; y < 2; ++y) SDL_memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, pixels + y * 12, 12);
    std::vector<uint8_t> bytes(4096);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0) << IMG_GetError();
    // The stream position after saving is the length of the PNG, so it must be read before the
    // stream is closed.
    bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

// PNG stores its numbers with the highest byte first: 5000 becomes 0, 0, 19, 136. The caller must
// leave four bytes after `at`.
void SetSide(std::vector<uint8_t>& png, size_t at, uint32_t side) {
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(side >> (24 - 8 * i));
}

TEST(PngTextureTest, DecodesEveryPixelWithItsAlpha) {
    auto got = PngTexture::Decode(SmallPng());
    ASSERT_TRUE(got.texture) << got.error;
    EXPECT_EQ(got.texture->width(), 3);
    EXPECT_EQ(got.texture->height(), 2);
    const uint8_t* p = got.texture->data();
    EXPECT_EQ(std::vector<uint8_t>(p, p + 24), (std::vector<uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                                                     255, 255, 255, 255, 0, 0, 0, 128, 0, 0, 0, 0}));
    EXPECT_EQ(PngTexture::Sprite(got.texture).nativeSize, (engine::Vec2{3, 2}));
}

TEST(PngTextureTest, RefusesWhatIsNoSmallPngBeforeDecodingIt) {
    const auto good = SmallPng();
    auto huge = good;
    // The 8-byte signature and the chunk's length and type, 4 bytes each, come first, so the width
    // is at byte 16 and the height at 20.
    SetSide(huge, 16, 5000);  // a header that asks for 5000 x 2
    auto empty = good;
    SetSide(empty, 20, 0);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"nothing", {}, "not a PNG"},
        {"another format", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG"},
        {"signature only", std::vector<uint8_t>(good.begin(), good.begin() + 8), "not a PNG"},
        {"too wide", huge, "size 5000x2"},
        {"no rows", empty, "size 3x0"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + 40), "cannot decode"},
    };
    // 40 bytes hold the signature and the whole 25-byte header chunk, so the last case passes the
    // size check and fails only in decoding.
    for (const Case& c : cases) {
        auto got = PngTexture::Decode(c.bytes);
        EXPECT_FALSE(got.texture) << c.what;
        EXPECT_NE(got.error.find(c.error), std::string::npos) << c.what << ": " << got.error;
    }
    EXPECT_FALSE(PngTexture::Decode(good, 2).texture) << "wider than the caller allows";
}

}  // namespace
