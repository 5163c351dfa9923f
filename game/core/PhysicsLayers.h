#pragma once
#include <array>
#include <string_view>

#include "engine/physics/PhysicsLayers.h"

namespace game {

// The game's 16 physics layers, each one bit of the engine's filter; content/physics/layers.json says which
// pairs touch.
//
//  #  name              used for
//  0  "Default"         anything not placed elsewhere
//  1  "Effect"          visual effects that carry a collider only for queries
//  2  "Ally"            helper figures beside the hero (his shadow clone, wolves, a ghost ship, a storm cloud,
//                       blades): they touch ground, platforms and items only, and the game's queries leave
//                       them out, so damage, traps, portals, zones and enemy aims react to the hero alone;
//                       only a body with an item collector picks items up for him
//  3  "Ground"          the running floor (ground pieces and their edges)
//  4  "Platform"        platforms placed ahead of the view
//  5  "Item"            coins and power-up items
//  6  "SoulBox"         soul boxes
//  7  "Portal"          stage portals and zone ends
//  8  "PlayerAttack"    the hero's attack hit boxes and skill areas
//  9  "Enemy"           enemies and traps (traps share the enemy layer)
// 10  "Player"          the hero's body
// 11  "Projectile"      shots fired by enemies and bosses
// 12  "PlayerProjectile" shots fired by the hero and his allies
// 13  "Deflector"       objects that can knock a barrage shot back
// 14  "Zone"            level triggers (bonus zones, despawn and culling areas)
// 15  "Magnet"          the hero's magnet trigger
namespace Layer {
inline constexpr int Default = engine::PhysicsLayers::Default;
inline constexpr int Effect = 1;
// A helper figure's body: `go->layer = game::Layer::Ally;` (its hit boxes stay on PlayerAttack and
// PlayerProjectile).
inline constexpr int Ally = 2;
inline constexpr int Ground = 3;
inline constexpr int Platform = 4;
inline constexpr int Item = 5;
inline constexpr int SoulBox = 6;
inline constexpr int Portal = 7;
inline constexpr int PlayerAttack = 8;
inline constexpr int Enemy = 9;
inline constexpr int Player = 10;
inline constexpr int Projectile = 11;
inline constexpr int PlayerProjectile = 12;
inline constexpr int Deflector = 13;
inline constexpr int Zone = 14;
inline constexpr int Magnet = 15;

inline constexpr int Count = engine::PhysicsLayers::Count;

inline constexpr std::array<std::string_view, Count> Names = {
    "Default", "Effect",       "Ally",           "Ground", "Platform",   "Item",
    "SoulBox", "Portal",       "PlayerAttack",   "Enemy",  "Player",     "Projectile",
    "PlayerProjectile", "Deflector", "Zone", "Magnet"};

// -1 for a name that is not in the table (names are exact).
constexpr int FromName(std::string_view name) {
    for (int i = 0; i < Count; ++i)
        if (Names[static_cast<size_t>(i)] == name) return i;
    return -1;
}
// "" for a layer outside 0..15.
constexpr std::string_view NameOf(int layer) {
    return layer >= 0 && layer < Count ? Names[static_cast<size_t>(layer)] : std::string_view{};
}
}  // namespace Layer

}  // namespace game
