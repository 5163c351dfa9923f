// The coin groups of the platform file (stages/platforms.json "coinGroups"): read, then built with plain
// stand-in coins, since the layouts decide how many objects a group makes.
#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"
#include "game/scenes/CoinGroupBuilder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = engine::ContentFile::FromText("fuzz.json", std::string(fuzz::Bytes(data, size)));
    auto groups = game::CoinGroupLayout::Read(file);
    auto coin = [](engine::Transform* parent) { return engine::GameObject::Create("Coin", parent); };
    for (const auto& group : groups) {
        fuzz::Require(!group.layouts.empty(), "a coin group has a layout");
        for (const auto& layout : group.layouts) fuzz::Require(!layout.empty(), "a layout has coins");
        game::CoinGroupBuilder::Build(group, nullptr, coin);
    }
    engine::World::Get().Reset();
    return 0;
}
