/*
 * Sets up the loading screen: a camera with the palette's panel colour behind it, a text mesh
 * holding the "loading.text" entry, and an object with the LoadingScene component, to which this
 * builder leaves all the loading work.
 */
#include "game/scenes/LoadingSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/core/LoadingScene.h"
#include "game/core/Texts.h"
#include "game/scenes/Palette.h"

namespace game {

void LoadingSceneBuilder::Build(engine::Scene&) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::Camera>()->backgroundColor = Palette::Get("panel");
    auto* label = engine::GameObject::Create("Loading Text");
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = GameScripts::Texts::Get("loading.text");
    text->characterSize = 0.6f;
    text->textColor = Palette::Get("primaryButton");
    engine::GameObject::Create("Loading")->AddComponent<LoadingScene>();
}

}  // namespace game
