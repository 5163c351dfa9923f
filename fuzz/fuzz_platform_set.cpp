// The platform file (stages/platforms.json): ledge layouts, item slots, enemy places and the look, read and
// then built (without enemies).
#include "engine/core/ContentFile.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"
#include "game/scenes/PlatformBuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = engine::ContentFile::FromText("fuzz.json", std::string(fuzz::Bytes(data, size)));
    auto set = game::PlatformSet::Read(file);
    for (const auto& layout : set.platforms) {
        (void)layout.width();
        (void)layout.top();
    }
    game::PlatformBuilder::Build(set, {});
    engine::World::Get().Reset();
    return 0;
}
