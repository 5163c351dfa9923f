#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound ready to play: mono samples in -1..1 and, while a device is open, the mixer's copy.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    const std::vector<float>& samples() const { return _samples; }
    int sampleRate() const { return _sampleRate; }
    float length() const;  // seconds

    // The mixer's copy, made on first need (or by Prepare) for the device now open; null when silent.
    Mix_Chunk* Chunk() const;
    void Prepare() const { Chunk(); }

private:
    void ReleaseChunk() const;

    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
    mutable Mix_Chunk* _chunk = nullptr;
    mutable uint32_t _chunkGeneration = 0;
};

}  // namespace engine
