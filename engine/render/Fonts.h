#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Regular, Bold };

// The game's two faces (DejaVu Sans and Sans Bold), found at run time. The folder is, in order:
// SetDirectory(), the FIVEFOLD_FONT_DIR environment variable, then the system's DejaVu folders.
// Without a font file, text draws nothing and measures by an estimate, with one log line.
class Fonts {
public:
    static void SetDirectory(std::string directory);
    static const std::string& directory();
    // The file of a face in that folder.
    static std::string Path(FontStyle style);
    // Sizes are in pixels (the font's point size at 72 dpi); outline in pixels, 0 for none.
    static TTF_Font* Get(FontStyle style, int pixelSize, int outline = 0);
    static Vec2 Measure(std::string_view text, FontStyle style, int pixelSize);
    static int LineHeight(FontStyle style, int pixelSize);
    static bool Available();
    // Closes every open font (fonts reopen on demand).
    static void CloseAll();
};

}  // namespace engine
