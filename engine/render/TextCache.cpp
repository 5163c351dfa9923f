#include "engine/render/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {
uint64_t Key(std::string_view text, FontStyle style, int pixelSize, int outline) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<uint64_t>(style));
    mix(static_cast<uint64_t>(pixelSize));
    mix(static_cast<uint64_t>(outline));
    for (unsigned char ch : text) mix(ch);
    return h;
}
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
    uint64_t key = Key(text, style, pixelSize, outline);
    ++_clock;
    if (auto it = _map.find(key); it != _map.end()) {
        Entry& e = _entries[it->second];
        if (e.text == text) {
            e.lastUse = _clock;
            return e.run;
        }
    }
    Run run = Make(text, style, pixelSize, outline);
    if (!run.texture) return run;
    size_t slot;
    if (auto it = _map.find(key); it != _map.end()) {
        slot = it->second;  // a different text with the same hash: replace it
        SDL_DestroyTexture(_entries[slot].run.texture);
    } else if (_entries.size() < _capacity) {
        slot = (_entries.emplace_back(), _entries.size() - 1);
        _map[key] = slot;
    } else {
        slot = Evict(key);
    }
    Entry& e = _entries[slot];
    e.key = key;
    e.text.assign(text);
    e.run = run;
    e.lastUse = _clock;
    return run;
}

// Frees the least recently used entry for `newKey`. Its map node is given the new key, so a full cache
// turning over (a counter on the display) does not allocate.
size_t TextCache::Evict(uint64_t newKey) {
    auto oldest = std::min_element(_entries.begin(), _entries.end(),
                                   [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    auto slot = static_cast<size_t>(oldest - _entries.begin());
    auto node = _map.extract(oldest->key);
    node.key() = newKey;
    node.mapped() = slot;
    _map.insert(std::move(node));
    SDL_DestroyTexture(oldest->run.texture);
    oldest->run = {};
    return slot;
}

TextCache::Run TextCache::Make(std::string_view text, FontStyle style, int pixelSize, int outline) {
    TTF_Font* font = Fonts::Get(style, pixelSize, outline);
    if (!font) return {};
    _scratch.assign(text.data(), text.size());
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, _scratch.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    Run run;
    run.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    run.width = surface->w;
    run.height = surface->h;
    SDL_FreeSurface(surface);
    if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    return run;
}

}  // namespace engine
