#pragma once

namespace engine {
class Transform;
}

namespace GameScripts {

class PanelMainMenu;

// The hero row of the main panel: a card per hero with his portrait, name, lock or coming-soon marker, and under
// the chosen card its unlock or upgrade button.
class HeroRowLayout {
public:
    static void Build(PanelMainMenu& panel, engine::Transform* screen, engine::Transform* canvas);
};

}  // namespace GameScripts
