/*
 * Lays out one line of text with HarfBuzz on FreeType faces and returns pen positions in 26.6
 * pixels. Shape asks Open for the wanted style and size; Open takes the face from FaceFile, which
 * opens a font file on first use, and gives it a size object and a HarfBuzz font of its own. All
 * of it stays in one ShaperState shared by every call, so calls must not overlap. CloseAll empties
 * that state, and the next Shape builds it again.
 */
#include "engine/render/TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A pixel size of one of the two faces: its own FreeType size object and HarfBuzz font.
struct ShapingFace {
    FontStyle style;
    int size;
    FT_Size ftSize;
    hb_font_t* font;
};

struct ShaperState {
    FT_Library library = nullptr;
    // Set when FreeType or a font file fails to open, so that the attempt and its log line are not
    // repeated for each text. Faces already open stay usable; Close clears the flag.
    bool failed = false;
    std::array<FT_Face, 2> faces{};  // each file opened once, whatever the sizes
    std::vector<ShapingFace> sizes;
    hb_buffer_t* buffer = nullptr;
    ~ShaperState() { Close(); }
    // Goes from user to owner: the HarfBuzz fonts use the faces, and the faces belong to the
    // library. Every member returns to its initial value, so the state can be filled again and the
    // destructor may run after an explicit Close.
    void Close() {
        for (ShapingFace& f : sizes) hb_font_destroy(f.font);
        sizes.clear();
        for (FT_Face& face : faces)
            if (face) FT_Done_Face(face);  // with its sizes
        faces = {};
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

FT_Face FaceFile(ShaperState& s, FontStyle style) {
    FT_Face& face = s.faces[style == FontStyle::Bold ? 1 : 0];
    if (face || s.failed) return face;
    if (!s.library && FT_Init_FreeType(&s.library) != 0) {
        Log::Error("TextShaper: FreeType did not start");
        s.failed = true;
        return nullptr;
    }
    // Not counted as a failure: a later call tries again once the fonts have a directory.
    if (Fonts::directory().empty()) return nullptr;
    std::string path = Fonts::Path(style);
    if (FT_New_Face(s.library, path.c_str(), 0, &face) != 0) {
        Log::Error("TextShaper: cannot open {}", path);
        s.failed = true;
        // `face` refers to the slot in s.faces, and Close hands every non-null slot to
        // FT_Done_Face.
        face = nullptr;
    }
    return face;
}

// A size set up as SDL_ttf sets up a font: at 72 dpi, HarfBuzz given the hinted load flags it renders with.
// It is made the face's active size, as it must be whenever its font shapes.
const ShapingFace* Open(ShaperState& s, FontStyle style, int pixelSize) {
    for (const ShapingFace& f : s.sizes)
        if (f.style == style && f.size == pixelSize) {
            // Sizes of one style share a face, so after a text at 32 pixels a cached 16 pixel
            // entry has to be made active again before shaping.
            FT_Activate_Size(f.ftSize);
            return &f;
        }
    FT_Face face = FaceFile(s, style);
    FT_Size size = nullptr;
    if (!face || FT_New_Size(face, &size) != 0) return nullptr;
    FT_Activate_Size(size);
    // The height is in 1/64 units and a zero resolution means 72 dpi, where a point is a pixel: 20
    // becomes 1280, which is 20 pixels. This comes before hb_ft_font_create, which takes its scale
    // from the face's active size.
    FT_Set_Char_Size(face, 0, pixelSize * 64, 0, 0);
    hb_font_t* font = hb_ft_font_create(face, nullptr);
    hb_ft_font_set_load_flags(font, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
    s.sizes.push_back({style, pixelSize, size, font});
    // Points into the vector, so it holds only until another size is added or the state is closed.
    return &s.sizes.back();
}

}  // namespace

bool TextShaper::Shape(std::string_view text, FontStyle style, int pixelSize, Line& out) {
    out.glyphs.clear();
    out.endX = 0;
    auto& s = Shaping();
    const ShapingFace* face = Open(s, style, pixelSize);
    if (!face || text.size() > static_cast<size_t>(INT_MAX)) return false;
    if (!s.buffer) s.buffer = hb_buffer_create();
    // Keeps the buffer's memory but resets its direction and script, which is why both are set
    // again for each text.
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
        // The offset shifts this glyph alone, while the pen moves by the advances. With advances
        // 640 and 512 and no offsets the glyphs sit at 0 and 640, and endX is 1152, or 18 pixels.
        // HarfBuzz's y offset grows upwards, hence the minus.
        out.glyphs.push_back({info[i].codepoint, info[i].cluster, x + pos[i].x_offset, y - pos[i].y_offset});
        x += pos[i].x_advance;
        y += pos[i].y_advance;
    }
    out.endX = x;
    return true;
}

void TextShaper::CloseAll() { Shaping().Close(); }

}  // namespace engine
