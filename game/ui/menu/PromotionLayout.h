#pragma once

namespace engine {
class Transform;
}

namespace GameScripts {

class FreeCoinBox;
class MoreGamePanel;

// The cross-promotion pieces of the menu: the more-games strip along the bottom of the main panel, and the
// free-coins list that fills a page of the shop.
class PromotionLayout {
public:
    PromotionLayout() = delete;
    static constexpr int kStripSlots = 3;
    static MoreGamePanel* BuildStrip(engine::Transform* mainScreen);
    static FreeCoinBox* BuildFreeCoins(engine::Transform* page);
};

}  // namespace GameScripts
