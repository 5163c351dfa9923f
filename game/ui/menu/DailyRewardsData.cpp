/*
 * Turns the daily rewards content file into checked login chests and gift settings. The table
 * fills its data through ReadInto, which hands over to Read; Read takes the login chests first and
 * then the gift, with ReadSpan guarding each pair of bounds. Get and Clear both work on that one
 * shared table.
 */
#include "game/ui/menu/DailyRewardsData.h"

#include <optional>

#include "engine/core/ContentTable.h"

namespace GameScripts {

namespace {

using Node = engine::ContentFile::Node;
using Range = engine::ContentFile::Range;
constexpr Range kReward{1, 100000};
constexpr Range kDelay{1, 7 * 24 * 3600};

// A chest pays a number from `min` up to `max` - 1, so `max` must lie above `min`.
bool ReadSpan(const Node& n, const char* minKey, const char* maxKey, int& min, int& max) {
    // The limit for `max` is one higher because it is exclusive: 100000 and 100001 pay exactly
    // 100000. On failure the caller's values stay as they were.
    int lo = n.Int(minKey, kReward, min), hi = n.Int(maxKey, Range{1, kReward.max + 1}, max);
    if (hi <= lo) {
        n[maxKey].Fail(std::string("expected a number above ") + minKey);
        return false;
    }
    min = lo;
    max = hi;
    return true;
}

std::optional<DailyRewardsData::Chest> ReadChest(const Node& n) {
    DailyRewardsData::Chest chest;
    auto type = RewardTypeFromName(n["rewardType"].String());
    if (!type) {
        n["rewardType"].Fail("expected Coin, Gem or Soul");
        return std::nullopt;
    }
    chest.rewardType = *type;
    if (!ReadSpan(n, "minReward", "maxReward", chest.minReward, chest.maxReward)) return std::nullopt;
    return chest;
}

}  // namespace

DailyRewardsData DailyRewardsData::Read(engine::ContentFile& file) {
    DailyRewardsData data;
    Node root = file.Root();
    Node chests = root["login"]["chests"];
    // A rejected chest closes up the list: if the second of three is bad, the third becomes day 2.
    for (size_t i = 0, n = chests.size(); i < n; ++i)
        if (auto chest = ReadChest(chests[i])) data.loginChests.push_back(*chest);
    // One default chest, paying 100 to 200 coins, keeps the list from being empty.
    if (data.loginChests.empty()) data.loginChests.push_back({});
    Node gift = root["gift"];
    Gift& g = data.gift;
    g.delayReceiveGift = gift.Int("delayReceiveGift", kDelay, g.delayReceiveGift);
    Gift defaults;
    // A pair falls back as a whole, so a good lower bound is never mixed with a default upper one.
    if (!ReadSpan(gift, "minGemChest1", "maxGemChest1", g.minGemChest1, g.maxGemChest1))
        g.minGemChest1 = defaults.minGemChest1, g.maxGemChest1 = defaults.maxGemChest1;
    if (!ReadSpan(gift, "minGemChest2", "maxGemChest2", g.minGemChest2, g.maxGemChest2))
        g.minGemChest2 = defaults.minGemChest2, g.maxGemChest2 = defaults.maxGemChest2;
    return data;
}

namespace {
void ReadInto(engine::ContentFile& file, DailyRewardsData& data) { data = DailyRewardsData::Read(file); }
engine::ContentTable<DailyRewardsData> dailyRewards{DailyRewardsData::kPath, &ReadInto};
}  // namespace

const DailyRewardsData& DailyRewardsData::Get() { return dailyRewards.Get(); }

void DailyRewardsData::Clear() { dailyRewards.Clear(); }

}  // namespace GameScripts
