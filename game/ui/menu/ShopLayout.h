#pragma once

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace GameScripts {

class PanelShop;
class PanelStartGameShop;

// The shop screen (its gem-to-coin offers and free gems tab) and the start-of-run shop with its bonus items.
class ShopLayout {
public:
    // `addMoney` is the main panel's add-money button, which opens the shop.
    static PanelShop* BuildShop(engine::Transform* screen, engine::Button* addMoney);
    static PanelStartGameShop* BuildStartShop(engine::Transform* canvas);
};

}  // namespace GameScripts
