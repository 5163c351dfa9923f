#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Rendered runs of text (white, tinted when drawn), kept per renderer and keyed by
// (face, pixel size, outline, text). Least recently used runs are dropped past the capacity,
// so a steady frame that shows the same strings creates nothing.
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
        uint64_t key = 0;
        std::string text;
        Run run;
        uint64_t lastUse = 0;
    };
    size_t Evict(uint64_t newKey);
    Run Make(std::string_view text, FontStyle style, int pixelSize, int outline);

    SDL_Renderer* _renderer;
    size_t _capacity;
    std::vector<Entry> _entries;
    std::unordered_map<uint64_t, size_t> _map;
    std::string _scratch;
    uint64_t _clock = 0;
};

}  // namespace engine
