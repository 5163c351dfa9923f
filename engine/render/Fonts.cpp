/*
 * Finds a folder holding the font files, opens faces on demand and measures text, keeping both
 * open fonts and measured sizes in small caches. A single function-local state object is shared by
 * all of it, with one clock that stamps every cache use so the stalest entry can be replaced. The
 * folder search runs lazily on the first lookup and its outcome, even a failure, stands until
 * SetDirectory() asks for a new one. When no font can be opened, measuring falls back to estimates
 * instead of failing.
 */
#include "engine/render/Fonts.h"

#include <SDL2/SDL_ttf.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextKey.h"
#include "engine/render/TextRaster.h"
#include "engine/render/TextShaper.h"

namespace engine {

namespace {

// Both caches are searched linearly on each lookup, so these caps also bound the cost of a miss.
constexpr size_t kMaxOpenFonts = 48;
constexpr size_t kMaxMeasures = 512;
constexpr int kMinPixels = 2, kMaxPixels = 512;

struct OpenFont {
    FontStyle style;
    int size, outline;
    TTF_Font* font;
    uint64_t lastUse;
};

struct Measured {
    TextKey key;
    Vec2 size;
    uint64_t lastUse = 0;
};

struct FontState {
    std::string overrideDir, resolvedDir;
    bool resolved = false, warned = false;
    std::vector<OpenFont> open;
    std::vector<Measured> measures;
    std::string scratch;
    uint64_t clock = 0;
    // Fonts must be closed while SDL_ttf is still initialised, so TTF_Quit comes last.
    ~FontState() {
        for (auto& f : open) TTF_CloseFont(f.font);
        if (TTF_WasInit()) TTF_Quit();
    }
};

FontState& State() {
    static FontState s;
    return s;
}

const char* FileName(FontStyle style) { return style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

// Only the regular face is checked; a missing bold file shows up later, when Get() fails to open
// it. The error_code overload keeps an unreadable path from throwing.
bool HasFonts(const std::string& dir) {
    std::error_code ec;
    return !dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / FileName(FontStyle::Regular), ec);
}

void Resolve(FontState& s) {
    if (s.resolved) return;
    // Set before searching, so a failed search is not repeated, nor its error logged again, on
    // every call.
    s.resolved = true;
    std::vector<std::string> candidates;
    auto chosen = [&candidates](const std::string& dir, const char* what) {
        if (dir.empty()) return;
        if (HasFonts(dir)) candidates.push_back(dir);
        else Log::Warning("Fonts: no DejaVuSans.ttf in {} ({}); looking in the system folders", dir, what);
    };
    chosen(s.overrideDir, "font folder setting");
    if (const char* env = std::getenv("FIVEFOLD_FONT_DIR")) chosen(env, "FIVEFOLD_FONT_DIR");
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu");
    candidates.emplace_back("/usr/share/fonts/dejavu");
    candidates.emplace_back("/usr/local/share/fonts/dejavu");
    // The first match wins, so the order of insertion is the order of preference.
    for (auto& dir : candidates)
        if (HasFonts(dir)) {
            s.resolvedDir = dir;
            return;
        }
    s.resolvedDir.clear();
    Log::Error("Fonts: no DejaVuSans.ttf found (set FIVEFOLD_FONT_DIR); text will not be drawn");
}

bool EnsureTtf() {
    // Skipping TTF_Init when already initialised keeps its count from growing, so the single
    // TTF_Quit at exit balances it.
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    Log::Error("Fonts: TTF_Init failed: {}", TTF_GetError());
    return false;
}

// A string_view need not end in a NUL, so the text is copied into a shared buffer. The pointer
// holds only until the next call.
const char* CString(std::string_view text) {
    auto& s = State().scratch;
    s.assign(text.data(), text.size());
    return s.c_str();
}

// Laid out without SDL_ttf where the glyphs allow (no allocation once they have been seen), else by it.
Vec2 Size(std::string_view text, FontStyle style, int pixelSize) {
    if (TextRaster::Size size; TextRaster::Measure(text, style, pixelSize, size))
        return {static_cast<float>(size.width), static_cast<float>(size.height)};
    if (TTF_Font* font = Fonts::Get(style, pixelSize)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, CString(text), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // Estimate by bytes, not characters: 10 bytes at 20 pixels give 110 by 23.4, and multi-byte
    // UTF-8 text comes out wider.
    return {0.55f * static_cast<float>(pixelSize * text.size()), 1.17f * static_cast<float>(pixelSize)};
}

}  // namespace

void Fonts::SetDirectory(std::string directory) {
    CloseAll();
    auto& s = State();
    s.overrideDir = std::move(directory);
    s.resolved = false;
}

std::string Fonts::Path(FontStyle style) {
    return (std::filesystem::path(directory()) / FileName(style)).string();
}

const std::string& Fonts::directory() {
    Resolve(State());
    return State().resolvedDir;
}

bool Fonts::Available() { return !directory().empty(); }

// The returned font stays owned by the cache: a later Get() may evict and close it, and CloseAll()
// closes it too, so callers should not hold on to it.
TTF_Font* Fonts::Get(FontStyle style, int pixelSize, int outline) {
    auto& s = State();
    // Clamping before the lookup lets sizes 1 and 2 share one entry.
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    ++s.clock;
    for (auto& f : s.open)
        if (f.style == style && f.size == pixelSize && f.outline == outline) {
            f.lastUse = s.clock;
            return f.font;
        }
    Resolve(s);
    if (s.resolvedDir.empty() || !EnsureTtf()) return nullptr;
    std::string path = Path(style);
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        if (!s.warned) Log::Error("Fonts: cannot open {}: {}", path, TTF_GetError());
        s.warned = true;
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    if (s.open.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(s.open.begin(), s.open.end(),
                                       [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; });
        // The last entry fills the gap; order in the list doesn't matter because lookups scan it
        // all.
        TTF_CloseFont(oldest->font);
        *oldest = s.open.back();
        s.open.pop_back();
    }
    s.open.push_back({style, pixelSize, outline, font, s.clock});
    return font;
}

Vec2 Fonts::Measure(std::string_view text, FontStyle style, int pixelSize) {
    if (text.empty()) return {0, static_cast<float>(LineHeight(style, pixelSize))};
    auto& s = State();
    // Size and style pack into one number without clashes, as style is 0 or 1: 22 regular gives
    // 44, 22 bold gives 45.
    TextKey key = TextKey::Of(text, static_cast<uint64_t>(pixelSize) * 2 + static_cast<uint64_t>(style));
    ++s.clock;
    for (auto& m : s.measures)
        if (m.key == key) {
            m.lastUse = s.clock;
            return m.size;
        }
    Measured* slot;
    if (s.measures.size() < kMaxMeasures) {
        slot = &s.measures.emplace_back();
    } else {
        slot = &*std::min_element(s.measures.begin(), s.measures.end(),
                                  [](const Measured& a, const Measured& b) { return a.lastUse < b.lastUse; });
    }
    slot->key = key;
    slot->size = Size(text, style, pixelSize);
    // Read after Size(), which may have advanced the clock through Get().
    slot->lastUse = s.clock;
    return slot->size;
}

int Fonts::LineHeight(FontStyle style, int pixelSize) {
    if (TTF_Font* font = Get(style, pixelSize)) return TTF_FontLineSkip(font);
    // Truncated estimate: 22 pixels give 25.
    return static_cast<int>(1.17f * static_cast<float>(pixelSize));
}

void Fonts::CloseAll() {
    auto& s = State();
    for (auto& f : s.open) TTF_CloseFont(f.font);
    s.open.clear();
    // Measured sizes depend on the font files, so they go along with the fonts; otherwise a new
    // folder would keep the old widths.
    s.measures.clear();
    TextRaster::Clear();
    TextShaper::CloseAll();
}

}  // namespace engine
