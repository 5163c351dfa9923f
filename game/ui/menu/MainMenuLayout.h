#pragma once

namespace GameScripts {

class MainMenuUIController;

// Builds the main menu's canvas: the container with the main panel, the top area above it (settings, credits and
// the introduction screen) and the shop to its right, and over them the start-of-run shop and the upgrade panel.
// Everything keeps to the safe area and reads at phone size at 16:9, 4:3 and 21:9.
class MainMenuLayout {
public:
    static MainMenuUIController* Build();
};

}  // namespace GameScripts
