#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// Pick-up art and templates. The Add*Visual functions put an item's looping rig (content/rigs/item_*.json) on an
// object as a child named "Art"; Register() assembles the pick-ups with their gameplay parts under
// "Items/Coin", "Items/BigCoin", "Items/Magnet", "Items/Shield" and "Items/SoulBox".
class ItemTemplates {
public:
    static void Register();

    static engine::GameObject* AddCoinVisual(engine::GameObject* go, float scale = 1);
    static engine::GameObject* AddMagnetVisual(engine::GameObject* go);
    // The pale-blue bubble; scale 1 wraps the standing hero when placed at his middle.
    static engine::GameObject* AddShieldVisual(engine::GameObject* go, float scale = 1);
    static engine::GameObject* AddSoulBoxVisual(engine::GameObject* go);

private:
    static engine::GameObject* AddRigVisual(engine::GameObject* go, const std::string& rig, float scale,
                                            const char* sortingLayer);
};

}  // namespace game
