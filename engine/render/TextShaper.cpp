#include "engine/render/TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct ShapingFace {
    FontStyle style;
    int size;
    FT_Face face;
    hb_font_t* font;
};

struct ShaperState {
    FT_Library library = nullptr;
    bool failed = false;
    std::vector<ShapingFace> faces;
    hb_buffer_t* buffer = nullptr;
    ~ShaperState() { Close(); }
    void Close() {
        for (ShapingFace& f : faces) {
            hb_font_destroy(f.font);
            FT_Done_Face(f.face);
        }
        faces.clear();
        if (buffer) hb_buffer_destroy(buffer);
        buffer = nullptr;
        if (library) FT_Done_FreeType(library);
        library = nullptr;
        failed = false;
    }
};

ShaperState& Shaping() {
    static ShaperState s;
    return s;
}

// Opened as SDL_ttf opens a font: the size set at 72 dpi, HarfBuzz given the hinted load flags it renders with.
const ShapingFace* Open(ShaperState& s, FontStyle style, int pixelSize) {
    for (const ShapingFace& f : s.faces)
        if (f.style == style && f.size == pixelSize) return &f;
    if (s.failed) return nullptr;
    if (!s.library && FT_Init_FreeType(&s.library) != 0) {
        Log::Error("TextShaper: FreeType did not start");
        s.failed = true;
        return nullptr;
    }
    if (Fonts::directory().empty()) return nullptr;
    std::string path = Fonts::Path(style);
    FT_Face face = nullptr;
    if (FT_New_Face(s.library, path.c_str(), 0, &face) != 0) {
        Log::Error("TextShaper: cannot open {}", path);
        s.failed = true;
        return nullptr;
    }
    FT_Set_Char_Size(face, 0, pixelSize * 64, 0, 0);
    hb_font_t* font = hb_ft_font_create(face, nullptr);
    hb_ft_font_set_load_flags(font, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
    s.faces.push_back({style, pixelSize, face, font});
    return &s.faces.back();
}

}  // namespace

bool TextShaper::Shape(std::string_view text, FontStyle style, int pixelSize, Line& out) {
    out.glyphs.clear();
    out.endX = 0;
    auto& s = Shaping();
    const ShapingFace* face = Open(s, style, pixelSize);
    if (!face || text.size() > static_cast<size_t>(INT_MAX)) return false;
    if (!s.buffer) s.buffer = hb_buffer_create();
    hb_buffer_clear_contents(s.buffer);
    hb_buffer_set_direction(s.buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(s.buffer, HB_SCRIPT_UNKNOWN);
    hb_buffer_add_utf8(s.buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_shape(face->font, s.buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(s.buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(s.buffer, &count);
    int32_t x = 0, y = 0;
    for (unsigned i = 0; i < count; ++i) {
        out.glyphs.push_back({info[i].codepoint, info[i].cluster, x + pos[i].x_offset, y - pos[i].y_offset});
        x += pos[i].x_advance;
        y += pos[i].y_advance;
    }
    out.endX = x;
    return true;
}

void TextShaper::CloseAll() { Shaping().Close(); }

}  // namespace engine
