#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound ready to play: mono samples in -1..1 and, while a device is open, the mixer's copy.
class AudioClip {
public:
    using Rendering = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    // A clip whose samples are rendered on first need, or earlier by Realise.
    AudioClip(std::string name, Rendering render, int sampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    const std::vector<float>& samples() const {
        Realise();
        return _samples;
    }
    int sampleRate() const { return _sampleRate; }
    float length() const;  // seconds

    // The mixer's copy, made on first need (or by Prepare) for the device now open; null when silent.
    Mix_Chunk* Chunk() const;
    void Prepare() const { Chunk(); }
    // Runs a deferred rendering now; nothing when the samples are there.
    void Realise() const;
    bool realised() const { return !_render; }

private:
    void ReleaseChunk() const;

    std::string _name;
    mutable std::vector<float> _samples;
    mutable Rendering _render;
    int _sampleRate;
    mutable Mix_Chunk* _chunk = nullptr;
    mutable uint32_t _chunkGeneration = 0;
};

}  // namespace engine
