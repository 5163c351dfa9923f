// Stage tables (stages/*.json): what is read is safe to run, so every wave and group left in must hold; the
// same text read as a bonus zone (stages/bonus_zone.json) stays a short zone with its end on its floor.
#include "engine/core/ContentFile.h"
#include "fuzz/FuzzSupport.h"
#include "game/run/LevelSettings.h"
#include "game/scenes/StageZones.h"

// Parses the same bytes twice, first as a stage table and then, in CheckBonusZone, as a bonus
// zone. The checks look at what the readers return and not at the input, so a reader may mend or
// drop a bad value but may not pass it on.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

static void CheckBonusZone(const uint8_t* data, size_t size) {
    auto file = engine::ContentFile::FromText("fuzz.json", std::string(fuzz::Bytes(data, size)));
    auto zone = game::StageZonesData::ReadBonusZone(file);
    fuzz::Require(zone.from >= -100 && zone.to <= 2000, "the zone stays near the stage's start");
    fuzz::Require(zone.tileWidth >= 2, "the floor is not cut into slivers");
    fuzz::Require(zone.depth >= 0.5f, "the floor has a depth");
    // Both ends are allowed: rows of 1 and 60 coins pass, 0 and 61 fail.
    for (const auto& row : zone.coins) fuzz::Require(row.count >= 1 && row.count <= 60, "a coin row is short");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto file = engine::ContentFile::FromText("fuzz.json", std::string(fuzz::Bytes(data, size)));
    auto settings = GameScripts::LevelSettings::Read(file);
    fuzz::Require(settings.delayActiveTime >= 0, "the start delay is not negative");
    // Equal ends pass, which leaves a single possible height.
    fuzz::Require(settings.rangePosYSpawnItem.x <= settings.rangePosYSpawnItem.y,
                  "item heights are in order");
    for (auto& wave : settings.listWaveSetting) {
        fuzz::Require(wave.waveLength >= 0 && wave.gameSpeed > 0, "a wave has a length and a speed");
        const auto gap = wave.distanceBetweenPlatform;
        // Gaps of (2, 5) and (3, 3) pass; (5, 2) fails for its order and (-1, 4) for its sign. The
        // checks state what must be true, so a NaN would fail them as well.
        fuzz::Require(gap.x >= 0 && gap.x <= gap.y, "platform gaps are distances in order");
        // The result is dropped on purpose: the two checks below look at the wave as it stands
        // after this call, so it has to come first.
        wave.GetWaveDuration();
        fuzz::Require(wave.currentWaveDuration >= 0, "a wave lasts no negative time");
        fuzz::Require(wave.delaySpawnPlatform() >= 0, "the next platform is not due in the past");
    }
    for (const auto& group : settings.listGroupItemSetting)
        fuzz::Require(!group.listPoolKey.empty() && group.rangeItem.y > 0,
                      "an item group has items and a range");
    // The special item setting may be absent, and a table without one passes. As with the item
    // groups, only the upper end of the range is checked here.
    if (settings.specialItemSetting)
        fuzz::Require(settings.specialItemSetting->rangeSpecialTile.y > 0, "soul boxes have a range");
    CheckBonusZone(data, size);
    return 0;
}
