// The pools of a stage (stages/pools.json): keys, templates and copies made up front, built with plain
// stand-ins under the template paths the game registers.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"
#include "game/scenes/StagePools.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    for (const char* path : {"Items/Magnet", "Items/Shield", "Items/SoulBox", "Efx/Efx_ItemCollect",
                             "Efx/Efx_SoulHealthFly", "Efx/Efx_Player_ColGround", "Efx/Efx_Player_DoubleJump",
                             "Projectiles/AntbowArrow"})
        engine::Resources::Register(path, [](engine::Transform* parent) {
            return engine::GameObject::Create("Stand-in", parent);
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::ScratchFolder() / "pools.json";
    fuzz::WriteFile(file, fuzz::Bytes(data, size));
    game::StagePools::Build({}, 0, file.string());
    engine::World::Get().Reset();
    return 0;
}
