// The hero table (heroes/heroes.json): bodies, motion, animations and art of the heroes.
#include "fuzz/FuzzSupport.h"
#include "game/scenes/HeroTemplates.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::ScratchFolder() / "heroes.json";
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    (void)game::HeroTemplates::Load(file.string());
    return 0;
}
