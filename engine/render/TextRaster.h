#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Fonts.h"

namespace engine {

// Runs of text measured and rasterised from glyphs kept once per face, size and outline, pixel for pixel as
// SDL_ttf's blended rendering makes them: the line laid out by TextShaper, bounded as TTF_SizeUTF8 bounds
// it, and each glyph's coverage (taken from SDL_ttf's own rendering of that glyph alone) merged into the
// run as SDL_ttf merges it. A text whose characters have all been seen before (the printable ones are made
// ahead for a face whose text changes, see WarmUp) costs no allocation, so a counter on the display changes without building a shaping
// buffer and a surface every time.
class TextRaster {
public:
    struct Size {
        int width = 0, height = 0;
    };

    // The size TTF_SizeUTF8 gives; false without a font (`out` is left alone).
    static bool Measure(std::string_view text, FontStyle style, int pixelSize, Size& out);
    // The run's coverage, `size.width` by `size.height` bytes, row by row, in `alpha` (resized only to grow).
    // False without a font, for an empty run, or when a glyph cannot be taken alone (a ligature, a
    // character that shapes differently on its own): the caller renders that text through SDL_ttf.
    static bool Compose(std::string_view text, FontStyle style, int pixelSize, int outline, std::vector<uint8_t>& alpha,
                        Size& size);
    // Once a frame: makes ahead a few stamps of the printable characters for the faces whose text changes.
    static void WarmUp();
    // Forgets every glyph (after the fonts change).
    static void Clear();
};

}  // namespace engine
