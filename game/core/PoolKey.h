#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace CustomPool {

// Kinds of pooled objects; each pool manager holds one pool per key.
enum class PoolKey : int {
    None = 0,
    ItemCoinGroup = 1,
    LilithSkill1 = 2,
    LilithSkill2 = 3,
    ItemGem = 4,
    ItemMagnet = 5,
    ItemShield = 6,
    AntbowArrow = 7,
    SlenderBossSkill1 = 8,
    SpecialTile1 = 9,
    Efx_Slender_Die = 10,
    Efx_Medusa_Die = 11,
    CoinGroup9 = 12,
    CoinGroup8 = 13,
    Efx_ItemCollect = 14,
    Efx_LilithSkill1_Col = 15,
    Efx_LilithSkill2_Col = 16,
    HorseManBossSkill1 = 17,
    SoulBox = 18,
    Enemy_Blazer = 19,
    Enemy_Chopper = 20,
    Enemy_Antbow = 21,
    Enemy_Bony = 22,
    Enemy_Flocker = 23,
    Efx_SoulHealthFly = 24,
    Trap_WoodSpikes = 25,
    Trap_Barrier = 26,
    Efx_SlenderBossSkill1_Col = 27,
    Efx_Player_ColGround = 28,
    Efx_Player_DoubleJump = 29,
    CoinGroup1 = 30,
    CoinGroup2 = 31,
    CoinGroup3 = 32,
    CoinGroup4 = 33,
    CoinGroup5 = 34,
    CoinGroup6 = 35,
    CoinGroup7 = 36,
    Efx_HorseMan_Die = 37,
    Efx_Lilith_Die = 38,
};

std::string ToString(PoolKey key);
// The key spelled as in ToString; empty for unknown text (authored data).
std::optional<PoolKey> PoolKeyFromString(std::string_view text);

}  // namespace CustomPool
