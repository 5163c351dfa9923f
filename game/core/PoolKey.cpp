/*
 * Converts pool keys to their text and back through one table indexed by the key's number.
 */
#include "game/core/PoolKey.h"

#include <array>

namespace CustomPool {

namespace {
// The order must follow the enum's values, since the position is the key: CoinGroup1 is 30 and
// sits at index 30. A new key needs its name at the same place and a larger array size.
constexpr std::array<std::string_view, 39> kNames{
    "None",
    "ItemCoinGroup",
    "LilithSkill1",
    "LilithSkill2",
    "ItemGem",
    "ItemMagnet",
    "ItemShield",
    "AntbowArrow",
    "SlenderBossSkill1",
    "SpecialTile1",
    "Efx_Slender_Die",
    "Efx_Medusa_Die",
    "CoinGroup9",
    "CoinGroup8",
    "Efx_ItemCollect",
    "Efx_LilithSkill1_Col",
    "Efx_LilithSkill2_Col",
    "HorseManBossSkill1",
    "SoulBox",
    "Enemy_Blazer",
    "Enemy_Chopper",
    "Enemy_Antbow",
    "Enemy_Bony",
    "Enemy_Flocker",
    "Efx_SoulHealthFly",
    "Trap_WoodSpikes",
    "Trap_Barrier",
    "Efx_SlenderBossSkill1_Col",
    "Efx_Player_ColGround",
    "Efx_Player_DoubleJump",
    "CoinGroup1",
    "CoinGroup2",
    "CoinGroup3",
    "CoinGroup4",
    "CoinGroup5",
    "CoinGroup6",
    "CoinGroup7",
    "Efx_HorseMan_Die",
    "Efx_Lilith_Die",
};
}  // namespace

// A value outside the table comes back as its number, so 50 gives "50", which PoolKeyFromString
// does not accept.
std::string ToString(PoolKey key) {
    auto i = static_cast<int>(key);
    if (i < 0 || i >= static_cast<int>(kNames.size())) return std::to_string(i);
    return std::string(kNames[i]);
}

std::optional<PoolKey> PoolKeyFromString(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<PoolKey>(i);
    return std::nullopt;
}

}  // namespace CustomPool
