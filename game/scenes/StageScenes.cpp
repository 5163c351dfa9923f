#include "game/scenes/StageScenes.h"

#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/core/SceneIndex.h"
#include "game/core/Texts.h"
#include "game/run/StageLoadFailure.h"
#include "game/scenes/Palette.h"
#include "game/scenes/StageBuilder.h"
#include "game/scenes/ZoneLoader.h"

namespace game {

namespace {

// What the player sees instead of a stage whose file does not read.
void BuildFailure(const std::string& contentFile) {
    if (!engine::Camera::main())
        engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->backgroundColor =
            Palette::Get("panelOpaque");
    auto* text = engine::GameObject::Create("Message")->AddComponent<engine::TextMesh>();
    text->text = GameScripts::Texts::Get("stage.load_failed");
    text->characterSize = 0.5f;
    text->textColor = Palette::Get("primaryButton");
    engine::GameObject::Create("StageLoadFailure")->AddComponent<GameScripts::StageLoadFailure>()->contentFile =
        contentFile;
}

}  // namespace

void StageScenes::Register(int buildIndex, const std::string& name, const std::string& contentFile) {
    // The tutorial stage stands outside the order of the stages a run goes through.
    if (buildIndex != SceneIndex::TutorialStage) ZoneLoader::RegisterStage(buildIndex);
    engine::SceneManager::Register(buildIndex, name, [contentFile](engine::Scene&) {
        if (!engine::ContentFile::Load(contentFile).ok()) return BuildFailure(contentFile);
        StageBuilder::Build(StageBuilder::Read(contentFile));
    });
}

}  // namespace game
