#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// A sound ready to play: mono 16-bit samples, as the device hears them, and while a device is open the mixer's
// view of them. The mixer plays the clip's own samples where the device takes its format (the game opens it so);
// only another device format costs a converted copy.
class AudioClip {
public:
    using Pcm = std::vector<int16_t>;
    using Rendering = std::function<Pcm()>;

    AudioClip(std::string name, Pcm samples, int sampleRate);
    AudioClip(std::string name, const std::vector<float>& samples, int sampleRate);
    // A clip whose samples are rendered on first need, or earlier by Realise.
    AudioClip(std::string name, Rendering render, int sampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Samples in -1..1 as 16-bit: clamped and rounded to the nearest step.
    static Pcm ToPcm(const std::vector<float>& samples);

    const std::string& name() const { return _name; }
    const Pcm& pcm() const {
        Realise();
        return _pcm;
    }
    std::vector<float> samples() const;  // in -1..1
    int sampleRate() const { return _sampleRate; }
    float length() const;  // seconds

    // The mixer's chunk, made on first need (or by Prepare) for the device now open; null when silent.
    Mix_Chunk* Chunk() const;
    void Prepare() const { Chunk(); }
    // Runs a deferred rendering now; nothing when the samples are there.
    void Realise() const;
    bool realised() const { return !_render; }

private:
    void ReleaseChunk() const;

    std::string _name;
    mutable Pcm _pcm;
    mutable Rendering _render;
    int _sampleRate;
    mutable std::vector<uint8_t> _converted;  // the samples in another device format than the clip's
    mutable Mix_Chunk* _chunk = nullptr;
    mutable uint32_t _chunkGeneration = 0;
};

}  // namespace engine
