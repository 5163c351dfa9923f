#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Fonts.h"

namespace engine {

// One line of text laid out glyph by glyph as SDL_ttf lays it out: the same face file at the same pixel size,
// hinted alike, shaped by HarfBuzz with the same settings. From it a run is measured and composed without
// going through SDL_ttf, whose every call builds a shaping buffer. Shaping reuses one buffer, so once it
// has grown to the longest text nothing is allocated.
class TextShaper {
public:
    struct Glyph {
        uint32_t index = 0;    // in the face
        uint32_t cluster = 0;  // byte offset of its character in the text
        int32_t x = 0, y = 0;  // pen position plus the glyph's offset, 26.6 pixels (y grows downwards)
    };
    struct Line {
        std::vector<Glyph> glyphs;
        int32_t endX = 0;  // the pen after the last glyph, 26.6
    };

    // False when the face cannot be opened; `out` is then empty.
    static bool Shape(std::string_view text, FontStyle style, int pixelSize, Line& out);
    // Closes every face (they reopen on demand).
    static void CloseAll();
};

}  // namespace engine
