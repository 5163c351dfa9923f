/*
 * Assembles the main menu in a fixed order: the application singletons come first, so that the
 * camera, the menu music and the layout are all created after them.
 */
#include "game/scenes/MainMenuBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/audio/MusicPlay.h"
#include "game/scenes/AppSingletons.h"
#include "game/scenes/Palette.h"
#include "game/ui/menu/MainMenuLayout.h"

namespace game {

void MainMenuBuilder::Build(engine::Scene&) {
    AppSingletons::Build();
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
        Palette::Get("panelOpaque");
    MusicPlay::Create("MusicMenu");
    GameScripts::MainMenuLayout::Build();
}

}  // namespace game
