// The interface style file (ui/style.json): read over the defaults.
#include "engine/core/ContentFile.h"
#include "engine/ui/UIStyle.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = engine::ContentFile::FromText("fuzz.json", std::string(fuzz::Bytes(data, size)));
    engine::UIStyle style;
    style.Read(file);
    return 0;
}
