// A stage's scenery file (stages/*_scenery.json): parallax layers, ground and ambient effects, read and
// built.
#include "engine/core/ContentFile.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"
#include "game/scenes/StageSceneryBuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = engine::ContentFile::FromText("fuzz.json", std::string(fuzz::Bytes(data, size)));
    auto scenery = game::StageSceneryData::Read(file);
    game::StageSceneryBuilder::Build(scenery);
    engine::World::Get().Reset();
    return 0;
}
