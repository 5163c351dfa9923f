#include "engine/render/TextRaster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/render/TextShaper.h"

namespace engine {

namespace {

// FT_FLOOR of SDL_ttf: whole pixels of a 26.6 value, rounded down.
int PixelFloor(int32_t v) { return static_cast<int>((v & -64) / 64); }

// What SDL_ttf keeps of a glyph to bound a run: its unstroked bitmap box.
struct GlyphBox {
    int left = 0, top = 0, width = 0, rows = 0;
};

// A glyph's coverage as SDL_ttf renders it alone, with where its pen stood in that rendering.
struct Stamp {
    std::vector<uint8_t> alpha;
    int width = 0, height = 0;
    int originX = 0, originY = 0;
};

// The box of a run and where its pen starts, by TTF_Size_Internal's rules.
struct RunBox {
    int width = 0, height = 0, startX = 0, startY = 0;
};

// The printable ASCII characters: a face whose text changes (it has composed more than one run) has their
// stamps made ahead, a few each frame, so it soon draws any such text without making anything, and no
// frame takes the whole cost. A face that shows one label makes only that label's.
constexpr char kFirstPrintable = ' ', kLastPrintable = '~';
constexpr size_t kPrintable = kLastPrintable - kFirstPrintable + 1;
constexpr size_t kStampsWarmedPerFrame = 8;

struct RasterFace {
    int ascent = 0, height = 0;  // of the unoutlined font
    std::unordered_map<uint32_t, GlyphBox> metrics;
};

struct StampSet {
    std::unordered_map<uint32_t, Stamp> stamps;  // by glyph
    FontStyle style = FontStyle::Regular;
    int pixelSize = 0, outline = 0;
    int runs = 0;       // composed so far
    size_t warmed = 0;  // printable characters made ahead so far
};

struct RasterState {
    std::unordered_map<uint64_t, std::unique_ptr<RasterFace>> faces;  // by style and size
    std::unordered_map<uint64_t, StampSet> stamps;                     // by style, size and outline
    TextShaper::Line line, single;
};

RasterState& Raster() {
    static RasterState s;
    return s;
}

uint64_t RasterKey(FontStyle style, int pixelSize, int outline = 0) {
    return (static_cast<uint64_t>(outline) << 40) | (static_cast<uint64_t>(pixelSize) << 8) | static_cast<uint64_t>(style);
}

// The character a glyph stands for, NUL-terminated in `out`; its length, or 0 when it is not one whole character.
size_t CharacterAt(std::string_view text, uint32_t at, char (&out)[5]) {
    if (at >= text.size()) return 0;
    auto lead = static_cast<unsigned char>(text[at]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || at + n > text.size()) return 0;
    std::copy_n(text.data() + at, n, out);
    out[n] = '\0';
    return n;
}

Uint32 Codepoint(const char* utf8, size_t n) {
    auto b = [utf8](size_t i) { return static_cast<Uint32>(static_cast<unsigned char>(utf8[i])); };
    switch (n) {
        case 1: return b(0);
        case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        default: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

RasterFace* FaceOf(RasterState& s, FontStyle style, int pixelSize) {
    auto& slot = s.faces[RasterKey(style, pixelSize)];
    if (slot) return slot.get();
    TTF_Font* font = Fonts::Get(style, pixelSize);
    if (!font) return nullptr;
    slot = std::make_unique<RasterFace>();
    slot->ascent = TTF_FontAscent(font);
    slot->height = TTF_FontHeight(font);
    return slot.get();
}

// Every glyph of the line with its box, each one a whole character of the text; false otherwise.
bool GatherMetrics(RasterState& s, RasterFace& face, std::string_view text, FontStyle style, int pixelSize) {
    const auto& glyphs = s.line.glyphs;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        uint32_t next = i + 1 < glyphs.size() ? glyphs[i + 1].cluster : static_cast<uint32_t>(text.size());
        char ch[5];
        size_t n = CharacterAt(text, glyphs[i].cluster, ch);
        if (n == 0 || glyphs[i].cluster + n != next) return false;
        if (face.metrics.contains(glyphs[i].index)) continue;
        TTF_Font* font = Fonts::Get(style, pixelSize);
        int minx = 0, maxx = 0, miny = 0, maxy = 0;
        if (!font || TTF_GlyphMetrics32(font, Codepoint(ch, n), &minx, &maxx, &miny, &maxy, nullptr) != 0) return false;
        face.metrics[glyphs[i].index] = {minx, maxy, maxx - minx, maxy - miny};
    }
    return true;
}

RunBox Bound(const TextShaper::Line& line, const RasterFace& face, int outline) {
    int minx = 0, maxx = 0, miny = 0, maxy = face.height;
    for (const auto& g : line.glyphs) {
        const GlyphBox& m = face.metrics.at(g.index);
        int x = PixelFloor(g.x) + m.left, y = PixelFloor(g.y + face.ascent * 64) - m.top;
        minx = std::min(minx, x);
        maxx = std::max(maxx, x + m.width);
        miny = std::min(miny, y);
        maxy = std::max(maxy, y + m.rows);
    }
    maxx = std::max(maxx, PixelFloor(line.endX));
    RunBox box;
    box.startX = (minx < 0 ? -minx : 0) + outline;
    box.startY = (miny < 0 ? -miny : 0) + outline;
    box.width = maxx - minx;
    if (box.width != 0) box.width += 2 * outline;
    box.height = maxy - miny + 2 * outline;
    return box;
}

// The glyph rendered alone by SDL_ttf, with the pen's place in that rendering; null when it cannot be.
const Stamp* StampOf(RasterState& s, const RasterFace& face, const TextShaper::Glyph& glyph, std::string_view text,
                     FontStyle style, int pixelSize, int outline) {
    auto& stamps = s.stamps[RasterKey(style, pixelSize, outline)].stamps;
    if (auto it = stamps.find(glyph.index); it != stamps.end()) return &it->second;
    char ch[5];
    size_t n = CharacterAt(text, glyph.cluster, ch);
    TTF_Font* font = Fonts::Get(style, pixelSize, outline);
    if (n == 0 || !font || !TextShaper::Shape(std::string_view(ch, n), style, pixelSize, s.single) ||
        s.single.glyphs.size() != 1 || s.single.glyphs[0].index != glyph.index)
        return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, ch, SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    RunBox box = Bound(s.single, face, outline);
    Stamp stamp;
    stamp.width = surface->w;
    stamp.height = surface->h;
    stamp.originX = box.startX + PixelFloor(s.single.glyphs[0].x);
    stamp.originY = box.startY + PixelFloor(s.single.glyphs[0].y + face.ascent * 64);
    stamp.alpha.resize(static_cast<size_t>(stamp.width) * static_cast<size_t>(stamp.height));
    SDL_LockSurface(surface);
    for (int y = 0; y < stamp.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < stamp.width; ++x)
            stamp.alpha[static_cast<size_t>(y * stamp.width + x)] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return &(stamps[glyph.index] = std::move(stamp));
}

// ORs the stamp's coverage in with its pen at (penX, penY), as SDL_ttf merges overlapping glyphs.
void Merge(const Stamp& stamp, int penX, int penY, std::vector<uint8_t>& alpha, const RunBox& box) {
    int dx = penX - stamp.originX, dy = penY - stamp.originY;
    int x0 = std::max(0, -dx), x1 = std::min(stamp.width, box.width - dx);
    int y0 = std::max(0, -dy), y1 = std::min(stamp.height, box.height - dy);
    for (int y = y0; y < y1; ++y) {
        size_t from = static_cast<size_t>(y * stamp.width), to = static_cast<size_t>((y + dy) * box.width + dx);
        for (int x = x0; x < x1; ++x) alpha[to + static_cast<size_t>(x)] |= stamp.alpha[from + static_cast<size_t>(x)];
    }
}

}  // namespace

bool TextRaster::Measure(std::string_view text, FontStyle style, int pixelSize, Size& out) {
    auto& s = Raster();
    RasterFace* face = FaceOf(s, style, pixelSize);
    if (!face || !TextShaper::Shape(text, style, pixelSize, s.line) || !GatherMetrics(s, *face, text, style, pixelSize))
        return false;
    RunBox box = Bound(s.line, *face, 0);
    out = {box.width, box.height};
    return true;
}

bool TextRaster::Compose(std::string_view text, FontStyle style, int pixelSize, int outline, std::vector<uint8_t>& alpha,
                         Size& size) {
    auto& s = Raster();
    RasterFace* face = FaceOf(s, style, pixelSize);
    if (!face || !TextShaper::Shape(text, style, pixelSize, s.line) || !GatherMetrics(s, *face, text, style, pixelSize))
        return false;
    RunBox box = Bound(s.line, *face, outline);
    if (box.width <= 0 || box.height <= 0) return false;
    // Every stamp first: making one shapes its character alone, in the scratch line the run does not use.
    StampSet& set = s.stamps[RasterKey(style, pixelSize, outline)];
    set.style = style, set.pixelSize = pixelSize, set.outline = outline;
    ++set.runs;
    for (const auto& g : s.line.glyphs)
        if (!StampOf(s, *face, g, text, style, pixelSize, outline)) return false;
    size_t bytes = static_cast<size_t>(box.width) * static_cast<size_t>(box.height);
    if (alpha.size() < bytes) alpha.resize(bytes);
    std::fill_n(alpha.begin(), bytes, uint8_t{0});
    for (const auto& g : s.line.glyphs)
        Merge(set.stamps.at(g.index), box.startX + PixelFloor(g.x), box.startY + PixelFloor(g.y + face->ascent * 64), alpha,
              box);
    size = {box.width, box.height};
    return true;
}

void TextRaster::WarmUp() {
    auto& s = Raster();
    size_t made = 0;
    for (auto& [key, set] : s.stamps) {
        if (made >= kStampsWarmedPerFrame) return;
        // Called every frame: sets already warmed, or whose text never changed, cost no face lookup.
        if (set.runs <= 1 || set.warmed >= kPrintable) continue;
        RasterFace* face = FaceOf(s, set.style, set.pixelSize);
        while (face && made < kStampsWarmedPerFrame && set.warmed < kPrintable) {
            char ch = static_cast<char>(kFirstPrintable + static_cast<int>(set.warmed++));
            std::string_view text(&ch, 1);
            if (!TextShaper::Shape(text, set.style, set.pixelSize, s.line) || s.line.glyphs.size() != 1 ||
                !GatherMetrics(s, *face, text, set.style, set.pixelSize) || set.stamps.contains(s.line.glyphs[0].index))
                continue;
            StampOf(s, *face, s.line.glyphs[0], text, set.style, set.pixelSize, set.outline);
            ++made;
        }
    }
}

void TextRaster::Clear() {
    auto& s = Raster();
    s.faces.clear();
    s.stamps.clear();
}

}  // namespace engine
