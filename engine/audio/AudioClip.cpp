#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavEncoder.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate > 0 ? sampleRate : 44100) {}

AudioClip::AudioClip(std::string name, Rendering render, int sampleRate)
    : AudioClip(std::move(name), std::vector<float>{}, sampleRate) {
    _render = std::move(render);
}

void AudioClip::Realise() const {
    if (!_render) return;
    _samples = _render();
    _render = nullptr;
}

AudioClip::~AudioClip() {
    ReleaseChunk();
}

float AudioClip::length() const {
    Realise();
    return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate);
}

Mix_Chunk* AudioClip::Chunk() const {
    if (!AudioDevice::IsOpen()) return nullptr;
    Realise();
    if (_samples.empty()) return nullptr;
    if (_chunk && _chunkGeneration == AudioDevice::generation()) return _chunk;
    ReleaseChunk();
    const auto wav = WavEncoder::Encode(_samples, _sampleRate);
    _chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!_chunk) {
        Log::Warning("Audio: clip {} could not be prepared: {}", _name, Mix_GetError());
        return nullptr;
    }
    _chunkGeneration = AudioDevice::generation();
    return _chunk;
}

void AudioClip::ReleaseChunk() const {
    // A chunk made for a device that has since closed holds only memory; the mixer halts any
    // channel still playing a chunk it frees.
    if (_chunk) Mix_FreeChunk(_chunk);
    _chunk = nullptr;
}

}  // namespace engine
