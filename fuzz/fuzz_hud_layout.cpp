// The in-run display's layout file (ui/gameplay_hud.json): read over the defaults.
#include "engine/core/ContentFile.h"
#include "fuzz/FuzzSupport.h"
#include "game/ui/ingame/HudLayout.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = engine::ContentFile::FromText("fuzz.json", std::string(fuzz::Bytes(data, size)));
    GameScripts::HudLayout layout;
    layout.Read(file);
    return 0;
}
