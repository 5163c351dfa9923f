#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Packs mono float samples (-1..1, clamped) into a 16-bit PCM WAV file image, which the mixer
// loads from memory and converts to the device's own format.
class WavEncoder {
public:
    static std::vector<uint8_t> Encode(const std::vector<float>& samples, int sampleRate);
};

}  // namespace engine
