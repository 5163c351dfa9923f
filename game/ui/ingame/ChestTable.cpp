/*
 * Works out what an opened chest pays, from a table of one row per grade held in memory once for
 * the whole program. Current fills that table from the content file on first use, and Read lays
 * the file's values over the built-in ones, refusing those that would make a draw meaningless.
 * Draw then only picks numbers, so it relies on the range checks done in Read.
 */
#include "game/ui/ingame/ChestTable.h"

#include <algorithm>
#include <optional>

#include "engine/core/ContentFile.h"
#include "engine/core/Random.h"

namespace GameScripts {

namespace {

std::optional<ChestTable>& Loaded() {
    static std::optional<ChestTable> table;
    return table;
}

}  // namespace

ChestReward ChestTable::Draw(int grade) const {
    const ChestRewardConfig& row = chestRewardConfig[static_cast<size_t>(std::clamp(grade, 0, kGrades - 1))];
    // With the first default row, a roll of 0.5 is above 0.1 and pays coins: 2 to 4 times 100, so
    // 200 to 400.
    if (engine::Random::value() > row.gemRatio) return {false, engine::Random::Range(row.minCoin, row.maxCoin) * coinStep};
    return {true, engine::Random::Range(row.minGem, row.maxGem) * gemStep};
}

const ChestTable& ChestTable::Current() {
    if (!Loaded()) Loaded() = Load();
    return *Loaded();
}

// The next Current reads the file again; a reference taken from Current before this must not be
// used after it.
void ChestTable::Reset() { Loaded().reset(); }

ChestTable ChestTable::Load(const std::string& path) {
    engine::ContentFile file = engine::ContentFile::Load(path);
    ChestTable table;
    table.Read(file);
    return table;
}

void ChestTable::Read(engine::ContentFile& file) {
    engine::ContentFile::Node root = file.Root();
    auto step = [&](const char* key, int& v) {
        int read = root.Int(key, v);
        if (read > 0) v = read;
        else root[key].Fail("a step is at least 1; the default stays");
    };
    step("coinStep", coinStep);
    step("gemStep", gemStep);
    engine::ContentFile::Node rows = root["chestRewardConfig"];
    // Steps read above stay in force even when the rows are refused here.
    if (rows.size() != chestRewardConfig.size())
        return rows.Fail("expected one row per grade (3); the defaults stay");
    for (size_t i = 0; i < chestRewardConfig.size(); ++i) {
        engine::ContentFile::Node n = rows[i];
        ChestRewardConfig r{n["gemRatio"].Float(-1), n["minCoin"].Int(-1), n["maxCoin"].Int(-1),
                            n["minGem"].Int(-1), n["maxGem"].Int(-1)};
        // A maximum above the minimum leaves at least one value to draw, as the upper bound is
        // excluded.
        bool sound = r.gemRatio >= 0 && r.gemRatio <= 1 && r.minCoin >= 0 && r.maxCoin > r.minCoin &&
                     r.minGem >= 0 && r.maxGem > r.minGem;
        if (sound) chestRewardConfig[i] = r;
        else n.Fail("needs a gem ratio in 0..1 and ranges with min >= 0 below max; the default row stays");
    }
}

}  // namespace GameScripts
