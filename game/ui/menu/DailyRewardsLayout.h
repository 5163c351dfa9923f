#pragma once

namespace engine {
class Transform;
}

namespace GameScripts {

class DailyGiftController;
class PanelDailyLoginBonus;

// The main menu's daily rewards: the login bonus popup and the gift chest popup on a canvas of their own
// (above the menu, below the message popups and toasts), and the gift button on the main screen.
class DailyRewardsLayout {
public:
    struct Built {
        PanelDailyLoginBonus* login;
        DailyGiftController* gift;
    };
    static Built Build(engine::Transform* mainScreen);
};

}  // namespace GameScripts
