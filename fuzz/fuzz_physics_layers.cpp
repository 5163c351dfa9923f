// The layer collision file (physics/layers.json): pairs of layer names that touch.
#include "engine/physics/Physics2D.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/PhysicsLayers.h"
#include "game/scenes/PhysicsLayerSetup.h"

// Applies each input, by way of a scratch file, to the static collision table and then checks the
// default layer's row of it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::ScratchFolder() / "layers.json";
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    game::PhysicsLayerSetup::Apply(file.string());
    // The getter answers true for a pair that is ignored, hence the negation: no pair in the file
    // may switch off contact with the default layer.
    for (int layer = 0; layer < game::Layer::Count; ++layer)
        fuzz::Require(!engine::Physics2D::GetIgnoreLayerCollision(game::Layer::Default, layer),
                      "the default layer touches every layer");
    return 0;
}
