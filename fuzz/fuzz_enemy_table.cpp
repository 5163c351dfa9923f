// The enemy table (enemies/enemies.json): stats, boxes, rigs and death effects of enemies, traps and shots.
#include "engine/core/ContentFile.h"
#include "fuzz/FuzzSupport.h"
#include "game/enemies/EnemyTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = engine::ContentFile::FromText("fuzz.json", std::string(fuzz::Bytes(data, size)));
    auto table = GameScripts::EnemyTable::Parse(file);
    for (const auto& enemy : table.enemies)
        fuzz::Require(table.FindEnemy(enemy.key) != nullptr, "an enemy is found");
    for (const auto& trap : table.traps)
        fuzz::Require(table.FindTrap(trap.key) != nullptr, "a trap is found");
    return 0;
}
