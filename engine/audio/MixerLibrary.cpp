#include "engine/audio/MixerLibrary.h"

#include <SDL_loadso.h>

#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct LibraryState {
    std::mutex mutex;
    std::future<std::string> opening;
    std::optional<std::string> error;  // once the opening is over: what went wrong, or nothing
    bool warned = false;
    MixerLibrary::Functions functions;
};

LibraryState& Library() {
    static LibraryState state;
    return state;
}

#ifdef __EMSCRIPTEN__
std::string Resolve(MixerLibrary::Functions& f) {
    f = {&Mix_OpenAudioDevice, &Mix_CloseAudio, &Mix_QuerySpec,        &Mix_AllocateChannels,
         &Mix_QuickLoad_RAW,   &Mix_FreeChunk,  &Mix_PlayChannelTimed, &Mix_HaltChannel,
         &Mix_Pause,           &Mix_Resume,     &Mix_Playing,          &Mix_Paused,
         &Mix_Volume};
    return {};
}
#else
template <typename Function>
bool FindFunction(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return out != nullptr;
}

bool FindAll(void* library, MixerLibrary::Functions& f) {
    return FindFunction(library, "Mix_OpenAudioDevice", f.OpenAudioDevice) &&
           FindFunction(library, "Mix_CloseAudio", f.CloseAudio) &&
           FindFunction(library, "Mix_QuerySpec", f.QuerySpec) &&
           FindFunction(library, "Mix_AllocateChannels", f.AllocateChannels) &&
           FindFunction(library, "Mix_QuickLoad_RAW", f.QuickLoad_RAW) &&
           FindFunction(library, "Mix_FreeChunk", f.FreeChunk) &&
           FindFunction(library, "Mix_PlayChannelTimed", f.PlayChannelTimed) &&
           FindFunction(library, "Mix_HaltChannel", f.HaltChannel) &&
           FindFunction(library, "Mix_Pause", f.Pause) && FindFunction(library, "Mix_Resume", f.Resume) &&
           FindFunction(library, "Mix_Playing", f.Playing) && FindFunction(library, "Mix_Paused", f.Paused) &&
           FindFunction(library, "Mix_Volume", f.Volume);
}

// Runs on the opening thread, or on the caller's when nothing began it; the functions are read only after
// the future or the caller has returned. SDL's error text is the failing thread's own, so it is returned.
std::string Resolve(MixerLibrary::Functions& f) {
    // SDL_mixer 2's name on Linux; the process keeps it open to the end.
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (library && FindAll(library, f)) return {};
    const char* error = SDL_GetError();
    return error && *error ? error : "unknown error";
}
#endif

}  // namespace

void MixerLibrary::StartOpening() {
#ifndef __EMSCRIPTEN__  // linked in, and without threads
    auto& s = Library();
    std::lock_guard lock(s.mutex);
    if (s.error || s.opening.valid()) return;
    s.opening = std::async(std::launch::async, [&s] { return Resolve(s.functions); });
#endif
}

void MixerLibrary::FinishOpening() {
    auto& s = Library();
    std::lock_guard lock(s.mutex);
    if (s.opening.valid()) s.error = s.opening.get();
}

bool MixerLibrary::Open() {
    FinishOpening();
    auto& s = Library();
    std::lock_guard lock(s.mutex);
    if (!s.error) s.error = Resolve(s.functions);
    if (!s.error->empty() && !std::exchange(s.warned, true))
        Log::Warning("Audio: the mixer library cannot be opened ({})", *s.error);
    return s.error->empty();
}

const MixerLibrary::Functions& MixerLibrary::functions() {
    return Library().functions;
}

}  // namespace engine
