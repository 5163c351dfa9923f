#pragma once
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemyHealth.h"
#include "game/skills/HeroActions.h"
#include "tests/game/scenes/ScenarioFixture.h"

namespace scenario_test {

// A hero's kit in the real game: the hero at stored levels of his two skills, his actions as authored, and
// enemies that count hits instead of dying.
class KitScenarioTest : public ScenarioTest {
protected:
    static constexpr int kStrongEnemy = 100;

    explicit KitScenarioTest(GameScripts::PlayerName hero) : _hero(hero) {}

    // The action ("baseAttack", "skill1", "skill2") as content/heroes/skills.json has it.
    nlohmann::json Authored(const char* action) const {
        return Content("heroes/skills.json")["heroes"][std::string(EnumName(_hero))]["skillData"][action];
    }
    int TopLevel(const char* action) const { return static_cast<int>(Authored(action)["upgradeInfo"].size()) - 1; }
    nlohmann::json Level(const char* action, int level) const { return Authored(action)["upgradeInfo"][level]; }
    int Damage(const char* action) const { return Authored(action)["originDamage"].get<int>(); }

    // The hero with his skills at these stored levels, landed on a stage that places nothing more.
    [[nodiscard]] bool BootAt(int skill1Level = 0, int skill2Level = 0) {
        const auto names = GameScripts::HeroActions(_hero);
        Store([&] {
            engine::PlayerPrefs::SetInt(std::string(EnumName(names[1])) + "upgradeNumber", skill1Level);
            engine::PlayerPrefs::SetInt(std::string(EnumName(names[2])) + "upgradeNumber", skill2Level);
        });
        if (!Boot({"--hero", std::to_string(static_cast<int>(_hero))})) return false;
        QuietStage();
        return Landed();
    }

    // An enemy of the stage's own kind with a lot of health, on the ground `ahead` of the hero.
    static GameScripts::EnemyHealth* StrongEnemy(float ahead) {
        engine::GameObject* go = Place("Enemies/Enemy_Blazer", {heroPosition().x + ahead, groundY()});
        auto* target = go ? go->GetComponent<GameScripts::EnemyHealth>() : nullptr;
        if (!target) return nullptr;
        target->health = kStrongEnemy;
        target->ResetValue();
        return target;
    }
    static int HitsTaken(const GameScripts::EnemyHealth* target, int damage) {
        return (kStrongEnemy - target->currentHealth()) / damage;
    }
    static void Broadcast(GameState state) {
        CustomMessage::MessageManager::Broadcast(CustomMessage::MessageName::GameStateChange, state);
    }
    // Every collider of a helper figure, to check it keeps off the hero's layer (damage, traps, portals and
    // zone ends look for that layer).
    static std::vector<engine::Collider2D*> CollidersOf(const engine::GameObject& figure) {
        std::vector<engine::Collider2D*> colliders;
        figure.GetComponentsInChildren(colliders, true);
        return colliders;
    }

private:
    GameScripts::PlayerName _hero;
};

}  // namespace scenario_test
