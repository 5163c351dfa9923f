#pragma once
#include <SDL_mixer.h>

namespace engine {

// The mixer library's functions that the game uses. On the desktop the library is opened at run time, on a
// thread of its own from the start of the process on: with the decoders it brings (the game plays its own
// samples and decodes nothing) it is a sixth of the libraries the process loads and a third of the time their
// loading takes, which would otherwise come before main and so before the first frame. The browser links it
// in.
class MixerLibrary {
public:
    struct Functions {
        decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
        decltype(&Mix_CloseAudio) CloseAudio = nullptr;
        decltype(&Mix_QuerySpec) QuerySpec = nullptr;
        decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
        decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
        decltype(&Mix_FreeChunk) FreeChunk = nullptr;
        decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
        decltype(&Mix_HaltChannel) HaltChannel = nullptr;
        decltype(&Mix_Pause) Pause = nullptr;
        decltype(&Mix_Resume) Resume = nullptr;
        decltype(&Mix_Playing) Playing = nullptr;
        decltype(&Mix_Paused) Paused = nullptr;
        decltype(&Mix_Volume) Volume = nullptr;
    };

    // Begins opening the library on a thread; later calls, and calls after Open, do nothing.
    static void StartOpening();
    // Waits for the opening StartOpening began (or opens it now): whether every function was found. A library
    // that cannot be opened gets a log line, and the game runs silent.
    static bool Open();
    // Waits for the opening StartOpening began, if any (a process ends only once it is over).
    static void FinishOpening();
    // The functions, once Open has returned true.
    static const Functions& functions();
};

}  // namespace engine
