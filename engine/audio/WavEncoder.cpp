#include "engine/audio/WavEncoder.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<uint8_t> WavEncoder::Encode(const std::vector<float>& samples, int sampleRate) {
    constexpr uint32_t kHeader = 44;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto rate = static_cast<uint32_t>(sampleRate);
    std::vector<uint8_t> out;
    out.reserve(kHeader + dataBytes);
    PutTag(out, "RIFF");
    Put(out, kHeader - 8 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);        // format chunk size
    Put(out, 1, 2);         // PCM
    Put(out, 1, 2);         // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);  // bytes per second
    Put(out, 2, 2);         // bytes per frame
    Put(out, 16, 2);        // bits per sample
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (float s : samples) {
        const auto v = static_cast<int16_t>(std::lround(Mathf::Clamp(s, -1.f, 1.f) * 32767.f));
        Put(out, static_cast<uint16_t>(v), 2);
    }
    return out;
}

}  // namespace engine
