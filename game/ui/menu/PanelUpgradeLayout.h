#pragma once

namespace engine {
class Transform;
}

namespace GameScripts {

class PanelChooseCharacter;
class PanelMainMenu;

// The hero panel over the main panel, its Heroes button on the main panel, and the hero row's way into it.
class PanelUpgradeLayout {
public:
    static void Build(PanelChooseCharacter& row, PanelMainMenu& main, engine::Transform* canvas);
};

}  // namespace GameScripts
