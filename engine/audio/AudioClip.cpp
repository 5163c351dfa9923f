/*
 * Keeps a sound as 16-bit mono samples and hands the mixer a chunk that points at them. Samples
 * arrive ready-made, as floats, or through a rendering that runs when something first asks for
 * them. Chunk() renders if need be, then reuses its chunk until the device generation changes. The
 * chunk borrows either the clip's samples or the converted copy, so it has to be freed before
 * either goes away.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kFullScale = 32767.f;

// The samples in the device's format, or false when SDL cannot convert to it.
bool Convert(const AudioClip::Pcm& pcm, int rate, int deviceRate, Uint16 format, int channels,
             std::vector<uint8_t>& out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, format, static_cast<Uint8>(channels), deviceRate) < 0)
        return false;
    // SDL counts bytes here, so 100 samples give a length of 200.
    cvt.len = static_cast<int>(pcm.size() * sizeof(int16_t));
    // The conversion runs in place and may grow the data on the way, so the buffer gets len_mult
    // times the source size; the resize below trims it to the converted length.
    out.assign(static_cast<size_t>(cvt.len) * static_cast<size_t>(cvt.len_mult), 0);
    std::memcpy(out.data(), pcm.data(), static_cast<size_t>(cvt.len));
    cvt.buf = out.data();
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out.resize(static_cast<size_t>(cvt.len_cvt));
    out.shrink_to_fit();
    return true;
}

}  // namespace

AudioClip::AudioClip(std::string name, Pcm samples, int sampleRate)
    : _name(std::move(name)), _pcm(std::move(samples)), _sampleRate(sampleRate > 0 ? sampleRate : 44100) {}

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int sampleRate)
    : AudioClip(std::move(name), ToPcm(samples), sampleRate) {}

AudioClip::AudioClip(std::string name, Rendering render, int sampleRate)
    : AudioClip(std::move(name), Pcm{}, sampleRate) {
    _render = std::move(render);
}

AudioClip::Pcm AudioClip::ToPcm(const std::vector<float>& samples) {
    Pcm pcm(samples.size());
    // 0.5 becomes 16383.5 and rounds to 16384; 2.0 is clamped and gives 32767. The lowest result
    // is -32767, so samples() maps it back to exactly -1.
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(Mathf::Clamp(samples[i], -1.f, 1.f) * kFullScale));
    return pcm;
}

std::vector<float> AudioClip::samples() const {
    Realise();
    std::vector<float> out(_pcm.size());
    for (size_t i = 0; i < _pcm.size(); ++i) out[i] = static_cast<float>(_pcm[i]) / kFullScale;
    return out;
}

void AudioClip::Realise() const {
    if (!_render) return;
    _pcm = _render();
    // An empty rendering is what marks the clip as realised, so it is never run twice; whatever it
    // captured is let go too.
    _render = nullptr;
}

AudioClip::~AudioClip() {
    ReleaseChunk();
}

float AudioClip::length() const {
    Realise();
    return static_cast<float>(_pcm.size()) / static_cast<float>(_sampleRate);
}

Mix_Chunk* AudioClip::Chunk() const {
    // Checked before Realise, so a silent game does not render a clip just to play it.
    if (!AudioDevice::IsOpen()) return nullptr;
    Realise();
    if (_pcm.empty()) return nullptr;
    if (_chunk && _chunkGeneration == AudioDevice::generation()) return _chunk;
    ReleaseChunk();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    const auto& mix = MixerLibrary::functions();
    mix.QuerySpec(&rate, &format, &channels);
    // With a matching format the chunk points straight into _pcm, which therefore must not be
    // resized while the chunk lives.
    if (rate == _sampleRate && format == AUDIO_S16SYS && channels == 1) {
        _chunk = mix.QuickLoad_RAW(reinterpret_cast<Uint8*>(_pcm.data()),
                                   static_cast<Uint32>(_pcm.size() * sizeof(int16_t)));
    } else if (Convert(_pcm, _sampleRate, rate, format, channels, _converted)) {
        _chunk = mix.QuickLoad_RAW(_converted.data(), static_cast<Uint32>(_converted.size()));
    }
    if (!_chunk) {
        Log::Warning("Audio: clip {} could not be prepared: {}", _name, SDL_GetError());
        return nullptr;
    }
    _chunkGeneration = AudioDevice::generation();
    return _chunk;
}

void AudioClip::ReleaseChunk() const {
    // A chunk made for a device that has since closed holds only memory; the mixer halts any
    // channel still playing a chunk it frees. The chunk only points at the samples, which stay.
    if (_chunk) MixerLibrary::functions().FreeChunk(_chunk);
    _chunk = nullptr;
    // Emptied only after the chunk is freed, since the chunk may point into this buffer.
    _converted.clear();
    _converted.shrink_to_fit();
}

}  // namespace engine
