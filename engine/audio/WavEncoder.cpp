#include "engine/audio/WavEncoder.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

// Little-endian writes at a running position of a buffer sized up front.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : _out(out) {}
    void Put(uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) _out[_at++] = static_cast<uint8_t>(value >> (8 * i));
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) _out[_at++] = static_cast<uint8_t>(tag[i]);
    }

private:
    std::vector<uint8_t>& _out;
    size_t _at = 0;
};

}  // namespace

std::vector<uint8_t> WavEncoder::Encode(const std::vector<float>& samples, int sampleRate) {
    constexpr uint32_t kHeader = 44;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const auto rate = static_cast<uint32_t>(sampleRate);
    std::vector<uint8_t> out(kHeader + dataBytes);
    ByteWriter w(out);
    w.Tag("RIFF");
    w.Put(kHeader - 8 + dataBytes, 4);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.Put(16, 4);        // format chunk size
    w.Put(1, 2);         // PCM
    w.Put(1, 2);         // mono
    w.Put(rate, 4);
    w.Put(rate * 2, 4);  // bytes per second
    w.Put(2, 2);         // bytes per frame
    w.Put(16, 2);        // bits per sample
    w.Tag("data");
    w.Put(dataBytes, 4);
    for (float s : samples) {
        const auto v = static_cast<int16_t>(std::lround(Mathf::Clamp(s, -1.f, 1.f) * 32767.f));
        w.Put(static_cast<uint16_t>(v), 2);
    }
    return out;
}

}  // namespace engine
