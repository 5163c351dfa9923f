#include "game/scenes/RunEntryBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundPlay.h"
#include "game/audio/SoundSets.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/scenes/AppSingletons.h"
#include "game/scenes/Palette.h"
#include "game/scenes/ZoneLoader.h"

namespace game {

namespace {

// A plain quad larger than any view (21:9 at the camera's half-height is 21 wide).
constexpr engine::Vec2 kOverlaySize{40, 20};

engine::SpriteRenderer* FullViewSprite(const char* name, engine::Transform* parent, const char* layer) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto quad = std::make_shared<engine::Sprite>();
    quad->size = kOverlaySize;
    sprite->sprite = quad;
    sprite->SetSortingLayer(layer);
    return sprite;
}

}  // namespace

void RunEntryBuilder::BuildCameraRig() {
    auto* rig = engine::GameObject::Create("CameraRig");
    auto* camGo = engine::GameObject::Create("Main Camera", &rig->transform());
    camGo->AddComponent<engine::Camera>()->backgroundColor = Palette::Get("panelOpaque");
    auto* controller = rig->AddComponent<GameScripts::CameraController>();
    auto* rumble = rig->AddComponent<SoundPlay>();
    rumble->listAudio = SoundSets::Clips("CameraRumble");
    controller->soundPlay = rumble;
    controller->sprRdOverlay = FullViewSprite("Overlay", &camGo->transform(), "overlay");
    auto* bonus = FullViewSprite("BonusBackground", &camGo->transform(), "sky");
    bonus->material().color = Palette::Get("bonusZone");
    controller->bonusBG = bonus;
}

void RunEntryBuilder::Build(engine::Scene&) {
    AppSingletons::Build();
    engine::GameObject::Create("GameController")->AddComponent<GameScripts::GameController>();
    BuildCameraRig();
    engine::GameObject::Create("ZoneLoader")->AddComponent<ZoneLoader>();
}

}  // namespace game
