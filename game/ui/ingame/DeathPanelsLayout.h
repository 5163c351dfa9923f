#pragma once

namespace engine {
class Transform;
}

namespace GameScripts {

class PanelGameOver;
class PanelReborn;
class PanelTryCharacter;

// Builds the panels a death leads to, hidden, under the in-run canvas: the rebirth offer, and the game over
// with the hero-trial offer over it.
class DeathPanelsLayout {
public:
    static PanelReborn* BuildReborn(engine::Transform* canvas);
    static PanelGameOver* BuildGameOver(engine::Transform* canvas);

private:
    static PanelTryCharacter* BuildTryCharacter(engine::Transform* canvas);
};

}  // namespace GameScripts
