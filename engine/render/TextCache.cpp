#include "engine/render/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <bit>

#include "engine/render/TextRaster.h"

namespace engine {

namespace {
uint64_t CacheSettings(FontStyle style, int pixelSize, int outline) {
    return (static_cast<uint64_t>(outline) << 40) | (static_cast<uint64_t>(pixelSize) << 8) | static_cast<uint64_t>(style);
}

// RoomFor for a run's width: the next power of two, so the values of a counter, and most texts after a
// shorter one, fit a texture made before.
int RoomFor(int n) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(n, 1)))); }
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, size_t capacity) : _renderer(renderer), _capacity(std::max<size_t>(capacity, 1)) {
    _entries.reserve(_capacity);
    _map.reserve(_capacity);
}

TextCache::~TextCache() { Clear(); }

void TextCache::Clear() {
    for (auto& e : _entries)
        if (e.run.texture) SDL_DestroyTexture(e.run.texture);
    _entries.clear();
    _map.clear();
}

TextCache::Run TextCache::Get(std::string_view text, FontStyle style, int pixelSize, int outline) {
    if (text.empty()) return {};
    TextKey key = TextKey::Of(text, CacheSettings(style, pixelSize, outline));
    ++_clock;
    if (auto it = _map.find(key.hash); it != _map.end()) {
        Entry& e = _entries[it->second];
        if (e.key == key) {
            e.lastUse = _clock;
            return e.run;
        }
    }
    size_t slot = Claim(key);
    Entry& e = _entries[slot];
    e.key = key;
    e.lastUse = _clock;
    if (!Make(e.run, text, style, pixelSize, outline)) {
        // Nothing to show: the slot is given up, first in line to be taken again.
        e.run.width = e.run.height = 0;
        e.lastUse = 0;
        e.key = {};
        _map.erase(key.hash);
        return {};
    }
    return e.run;
}

size_t TextCache::Oldest() const {
    auto oldest = std::min_element(_entries.begin(), _entries.end(),
                                   [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    return static_cast<size_t>(oldest - _entries.begin());
}

// The entry that takes a new text: the one holding a different text of the same hash, a new one while
// there is room, else the least recently used, whose map node is given the new key (so a full cache
// turning over does not allocate). The entry keeps its texture for the new run to reuse.
size_t TextCache::Claim(const TextKey& key) {
    if (auto it = _map.find(key.hash); it != _map.end()) return it->second;
    if (_entries.size() < _capacity) {
        _entries.emplace_back();
        _map[key.hash] = _entries.size() - 1;
        return _entries.size() - 1;
    }
    size_t slot = Oldest();
    if (auto node = _map.extract(_entries[slot].key.hash)) {
        node.key() = key.hash;
        _map.insert(std::move(node));
    } else {
        _map[key.hash] = slot;  // the entry had been given up
    }
    return slot;
}

// Composed from the glyphs seen before where it can be, else rendered by SDL_ttf; then drawn into the run's
// texture, or a new one when the run outgrows it.
bool TextCache::Make(Run& run, std::string_view text, FontStyle style, int pixelSize, int outline) {
    if (TextRaster::Size size; TextRaster::Compose(text, style, pixelSize, outline, _alpha, size))
        return Upload(run, size.width, size.height);
    TTF_Font* font = Fonts::Get(style, pixelSize, outline);
    if (!font) return false;
    _scratch.assign(text.data(), text.size());
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, _scratch.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return false;
    auto bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h);
    if (_alpha.size() < bytes) _alpha.resize(bytes);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) _alpha[static_cast<size_t>(y * surface->w + x)] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    return Upload(run, w, h);
}

// White pixels carrying the run's coverage as alpha, as SDL_ttf's blended surfaces hold them.
bool TextCache::Upload(Run& run, int width, int height) {
    int roomW = 0, roomH = 0;
    if (run.texture) SDL_QueryTexture(run.texture, nullptr, nullptr, &roomW, &roomH);
    // A texture far larger than the run needs (a long message's, taken over by a counter) is given back, so
    // the cache's memory stays near that of the texts it holds.
    bool fits = roomW >= width && roomH >= height, oversized = roomW > 2 * RoomFor(width) || roomH > 2 * RoomFor(height);
    if (!fits || oversized) {
        if (run.texture) SDL_DestroyTexture(run.texture);
        run.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, RoomFor(width),
                                        RoomFor(height));
        if (!run.texture) return false;
        SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    }
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Rect area{0, 0, width, height};
    if (SDL_LockTexture(run.texture, &area, &pixels, &pitch) != 0) return false;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        const uint8_t* a = _alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) row[x] = 0x00FFFFFFu | (static_cast<Uint32>(a[x]) << 24);
    }
    SDL_UnlockTexture(run.texture);
    run.width = width;
    run.height = height;
    return true;
}

}  // namespace engine
