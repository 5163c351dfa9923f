#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/TextKey.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Rendered runs of text (white, tinted when drawn), kept per renderer and keyed by (face, pixel size,
// outline, text). Least recently used runs are dropped past the capacity, and a new run is drawn into the
// texture of the one it replaces when that is large enough: textures are made with room to spare (the next
// power of two), so a counter on the display turning over the cache draws its values without making a
// texture or a surface. A run occupies the top-left `width` x `height` of its texture.
class TextCache {
public:
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    explicit TextCache(SDL_Renderer* renderer, size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // An empty run (no texture) when the text is empty or no font is available.
    Run Get(std::string_view text, FontStyle style, int pixelSize, int outline);
    size_t size() const { return _map.size(); }
    void Clear();

private:
    struct Entry {
        TextKey key;
        Run run;
        uint64_t lastUse = 0;
    };
    size_t Oldest() const;
    size_t Claim(const TextKey& key);
    bool Make(Run& run, std::string_view text, FontStyle style, int pixelSize, int outline);
    bool Upload(Run& run, int width, int height);

    SDL_Renderer* _renderer;
    size_t _capacity;
    std::vector<Entry> _entries;
    std::unordered_map<uint64_t, size_t> _map;  // by the key's hash
    std::vector<uint8_t> _alpha;                // the coverage of the run being made
    std::string _scratch;
    uint64_t _clock = 0;
};

}  // namespace engine
