#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// A text and its drawing settings as two independent 64-bit hashes and a length, for caches of rendered and
// measured text: comparing keys stands in for comparing the texts, so a cache keeps no copy of them and
// storing a new text never allocates.
struct TextKey {
    uint64_t hash = 0, check = 0;
    uint64_t length = 0;

    static TextKey Of(std::string_view text, uint64_t settings) {
        TextKey k;
        k.hash = 1469598103934665603ull ^ settings;  // FNV-1a
        k.check = 0x9E3779B97F4A7C15ull + settings;  // a multiply-rotate hash, unrelated to the first
        for (unsigned char ch : text) {
            k.hash = (k.hash ^ ch) * 1099511628211ull;
            k.check = ((k.check ^ ch) * 0xff51afd7ed558ccdull);
            k.check ^= k.check >> 29;
        }
        k.length = text.size();
        return k;
    }
    bool operator==(const TextKey&) const = default;
};

}  // namespace engine
