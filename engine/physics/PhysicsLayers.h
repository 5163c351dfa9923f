#pragma once
#include <array>
#include <string_view>

namespace engine {

// The game's 16 physics layers. A GameObject's `layer` is the layer of its colliders; each layer is one
// bit of the Box2D filter, and Physics2D's collision matrix says which pairs of layers touch (all do by
// default).
//
//  #  name              used for
//  0  "Default"         anything not placed elsewhere
//  1  "Effect"          visual effects that carry a collider only for queries
//  2  "Ally"            helper figures beside the hero (his shadow clone, wolves, a ghost ship, a storm cloud,
//                       blades): they touch ground, platforms and items only and are left out of the
//                       default query mask, so damage, traps, portals, zones and enemy aims react to the
//                       hero alone; only a body with an item collector picks items up for him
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
inline constexpr int Default = 0;
inline constexpr int Effect = 1;
// A helper figure's body: `go->layer = engine::Layer::Ally;` (its hit boxes stay on PlayerAttack and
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

inline constexpr int Count = 16;

inline constexpr std::array<std::string_view, Count> Names = {
    "Default", "Effect",       "Ally",           "Ground", "Platform",   "Item",
    "SoulBox", "Portal",       "PlayerAttack",   "Enemy",  "Player",     "Projectile",
    "PlayerProjectile", "Deflector", "Zone", "Magnet"};
}  // namespace Layer

}  // namespace engine
