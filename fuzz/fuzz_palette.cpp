// The palette (palette.json): named colours, read from the content folder on first use.
#include "engine/core/ContentFile.h"
#include "fuzz/FuzzSupport.h"
#include "game/scenes/Palette.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::ContentFile::SetContentRoot(fuzz::ScratchFolder().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteFile(fuzz::ScratchFolder() / "palette.json", fuzz::Bytes(data, size));
    game::Palette::Reload();
    for (const char* name : {"coin", "stone", "", "missing"}) (void)game::Palette::Get(name);
    return 0;
}
