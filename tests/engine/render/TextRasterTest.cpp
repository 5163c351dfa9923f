/*
 * Holds TextRaster to SDL_ttf's own results: composed runs must match in size and in each alpha
 * byte, measured ones in width and height. A table of faces is crossed with a table of texts, so a
 * new row in either is tried with the whole of the other. Fonts supplies the fonts for the SDL_ttf
 * side.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/TextRaster.h"

namespace engine {
namespace {

struct Face {
    FontStyle style;
    int pixels, outline;
};

// The faces the game draws with (the display's outlined bold, body text, titles) and a small odd one.
const Face kFaces[] = {{FontStyle::Bold, 30, 2}, {FontStyle::Bold, 30, 0}, {FontStyle::Regular, 22, 0},
                       {FontStyle::Bold, 36, 3}, {FontStyle::Bold, 24, 2}, {FontStyle::Regular, 13, 1}};
// Counters, the quest lines, kerned pairs, punctuation, letters beyond ASCII, a lone space.
const char* const kTexts[] = {"0",      "7 m",        "288 m",  "1000 m",   "Run 300 m in one run (300/300)",
                              "COMBO",  "gate.",      "AVA WAVE Tyo", "Kill monsters (25/25)", "Ünïcödé ßø",
                              " ",      "x",          "-12,5%", "[x2] {a}"};

// The text is rendered in white, so the alpha byte alone carries the glyph shapes. On failure the
// result is empty and w and h stay as they were, which the caller catches by asserting that it is
// not empty.
std::vector<uint8_t> Rendered(const Face& f, const char* text, int& w, int& h) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(Fonts::Get(f.style, f.pixels, f.outline), text, SDL_Color{255, 255, 255, 255});
    std::vector<uint8_t> alpha;
    if (!s) return alpha;
    w = s->w, h = s->h;
    // Rows are stepped by pitch, as a surface row may take more bytes than its w pixels. The top 8
    // bits of each 32-bit pixel are its alpha.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha.push_back(static_cast<uint8_t>(
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 24));
    SDL_FreeSurface(s);
    return alpha;
}

TEST(TextRaster, ComposesEveryRunPixelForPixelAsSdlTtfRendersIt) {
    ASSERT_TRUE(Fonts::Available());
    // One buffer serves all the runs, so leftovers from a longer text must not show in a shorter
    // one.
    std::vector<uint8_t> alpha;
    for (const Face& f : kFaces)
        for (const char* text : kTexts) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(f.pixels) + " px, outline " + std::to_string(f.outline));
            int w = 0, h = 0;
            std::vector<uint8_t> expected = Rendered(f, text, w, h);
            ASSERT_FALSE(expected.empty());
            TextRaster::Size size;
            ASSERT_TRUE(TextRaster::Compose(text, f.style, f.pixels, f.outline, alpha, size));
            ASSERT_EQ(size.width, w);
            ASSERT_EQ(size.height, h);
            int differ = 0;
            // Differences are counted so that a bad run gives one failure, not one for each byte.
            for (size_t i = 0; i < expected.size(); ++i) differ += alpha[i] != expected[i];
            EXPECT_EQ(differ, 0);
        }
}

TEST(TextRaster, MeasuresAsSdlTtfDoes) {
    for (const Face& f : kFaces)
        for (const char* text : kTexts) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(f.pixels));
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(Fonts::Get(f.style, f.pixels), text, &w, &h), 0);
            TextRaster::Size size;
            ASSERT_TRUE(TextRaster::Measure(text, f.style, f.pixels, size));
            EXPECT_EQ(size.width, w);
            EXPECT_EQ(size.height, h);
            Vec2 measured = Fonts::Measure(text, f.style, f.pixels);
            EXPECT_EQ(measured.x, static_cast<float>(w));
            EXPECT_EQ(measured.y, static_cast<float>(h));
        }
}

TEST(TextRaster, AnEmptyTextComposesNothing) {
    std::vector<uint8_t> alpha;
    TextRaster::Size size;
    EXPECT_FALSE(TextRaster::Compose("", FontStyle::Bold, 30, 2, alpha, size));
}

}  // namespace
}  // namespace engine
