#pragma once
#include <cstdint>

#include "engine/audio/AudioSettings.h"

struct Mix_Chunk;

namespace engine {

// One sound playing on a mixer channel. A voice goes stale when its sound ends or its channel is
// taken by another sound; every operation on a stale voice does nothing.
struct AudioVoice {
    int channel = -1;
    uint32_t serial = 0;
    bool IsSet() const { return channel >= 0; }
};

// The sound card, through the mixer library. When no device can be opened (no driver, no card)
// the game runs silent: one log line, then every call is a no-op and every voice is unset.
// Each voice carries its own gain, times its mixer group's gain and the headroom, applied in
// float on the mixing thread.
class AudioDevice {
public:
    static bool Open(const AudioSettings& settings);
    static void Close();
    static bool IsOpen();
    // Bumped at every successful open, so clips can tell their mixer copies are out of date.
    static uint32_t generation();

    static AudioVoice Start(Mix_Chunk* chunk, int group, float gain, bool loop);
    static void Stop(AudioVoice voice);
    static void Pause(AudioVoice voice);
    static void Resume(AudioVoice voice);
    static bool IsActive(AudioVoice voice);  // playing or paused
    static bool IsPaused(AudioVoice voice);
    // Holds every sounding voice where it is (a full-screen advert covers the game and its sound) and
    // resumes exactly those on release; voices paused before the hold stay paused. Repeats are no-ops.
    static void Hold(bool held);
    static bool IsHeld();
    static void SetGain(AudioVoice voice, float gain);
    // What the voice's samples are multiplied by now: its gain, its group's and the headroom.
    static float AppliedGain(AudioVoice voice);
    // Re-applies group gains to every sounding voice; the mixer calls it when a volume changes.
    static void RefreshGains();
    static int ActiveVoiceCount();
};

}  // namespace engine
