// The sound sets file (audio/sound_sets.json): which clips each sound player picks from.
#include "engine/audio/AudioLibrary.h"
#include "fuzz/FuzzSupport.h"
#include "game/audio/SoundSets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// The scratch file is written first because Load takes a path rather than text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::ScratchFolder() / "sound_sets.json";
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    game::SoundSets::Load(file);
    // Each loaded owner is asked for listAudio, including owners whose lists have other names;
    // those get an empty result and a warning.
    for (const auto& owner : game::SoundSets::Owners()) {
        (void)game::SoundSets::Clips(owner);
        (void)game::SoundSets::Names(owner, "listAudio");
    }
    game::SoundSets::Clear();
    return 0;
}
