#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// One hero's authored body, motion and art, as content/heroes/heroes.json lists it.
struct HeroDefinition {
    std::string name;
    int index = 0;
    std::string rig;  // relative to the content folder
    float jumpVelocity = 0;
    float doubleJumpVelocity = 0;
    float gravityScale = 1;
    std::vector<std::string> baseAttackAnimations;
    std::vector<std::string> deathAnimations;
    std::string rebornAnimation = "reborn";
    engine::Vec2 colliderSize{0.6f, 1.6f};
    engine::Vec2 colliderOffset{0, 0.8f};
    float magnetRadius = 4;
    std::string soundSet = "PlayerSound";
    engine::Color cloneTint = engine::Color::White();  // an ally copy of the hero (a shadow clone) wears this
};

// Builds the hero object templates "Players/Player_<index>" from the hero table: body, rig, controller, health,
// status effects, collector, sounds, effects and the skill system of the hero's kit (SkillKits).
class HeroTemplates {
public:
    static constexpr const char* kPath = "heroes/heroes.json";

    // Every entry of the table; each problem is logged (by the content reader) and the field falls back.
    static std::vector<HeroDefinition> Load(const std::string& path = kPath);
    static void Register(const std::string& path = kPath);
    static engine::GameObject* Build(const HeroDefinition& hero, engine::Transform* parent);
};

}  // namespace game
