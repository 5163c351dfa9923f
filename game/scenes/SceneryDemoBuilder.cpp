/*
 * Builds a demonstration scene from one content file. The stage scenery comes first, then a camera
 * that pans on a rig, a title fixed to that camera, and the props and actors the file lists. Each
 * prop is drawn either as a swaying tree mesh or as a list of shapes, and AddMotion then adds
 * whichever movements its entry names.
 */
#include "game/scenes/SceneryDemoBuilder.h"

#include <memory>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/SortingLayers.h"
#include "game/core/Texts.h"
#include "game/scenes/StageSceneryBuilder.h"
#include "game/visual/AnimateTree.h"
#include "game/visual/AutoRotate.h"
#include "game/visual/PingPongMovement.h"
#include "game/visual/YAnimator.h"

namespace game {

namespace {

using Node = engine::ContentFile::Node;
using engine::Vec2;

constexpr int kTreeRows = 10;  // rows of two vertices, bottom to top; the sway moves the upper 60 %

// A tree as a strip of vertex pairs, so its crown can sway while the trunk stays put.
std::shared_ptr<engine::Mesh> TreeMesh(const Node& n) {
    float h = n["height"].Float(4), w = n["width"].Float(2);
    engine::Color trunk = n["trunk"].Colour(), leaves = n["leaves"].Colour(), top = n["leavesTop"].Colour();
    std::vector<Vec2> verts;
    std::vector<engine::Color> colours;
    for (int r = 0; r < kTreeRows; ++r) {
        // t runs from 0 at the foot to 1 at the top. With 10 rows, rows 0 to 2 (t up to 0.22) are
        // trunk and row 3 (t = 0.33) begins the crown.
        float t = static_cast<float>(r) / (kTreeRows - 1);
        // For a width of 2 the trunk is 0.16 to each side, the crown starts at about 0.97 and
        // narrows to 0.02, so the top pair never falls together into one point.
        float half = t < 0.3f ? w * 0.08f : w * 0.5f * (1.f - (t - 0.3f) / 0.7f) + 0.02f;
        engine::Color c = t < 0.3f ? trunk : engine::Color::Lerp(leaves, top, (t - 0.3f) / 0.7f);
        verts.push_back({-half, h * t});
        verts.push_back({half, h * t});
        // Both vertices of a row share its colour, so SetColors gets one entry per vertex.
        colours.insert(colours.end(), {c, c});
    }
    std::vector<int> tris;
    // Stops one row early because each step joins row r to the row above: 10 rows give 9 quads, or
    // 18 triangles.
    for (int r = 0; r + 1 < kTreeRows; ++r) {
        int a = r * 2;
        // The quad's corners are a and a + 1 below, a + 2 and a + 3 above; both triangles wind the
        // same way.
        tris.insert(tris.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(verts);
    mesh->SetColors(colours);
    mesh->SetTriangles(tris);
    return mesh;
}

// The movements are independent keys, so one prop may carry several; a key that is absent adds no
// component.
void AddMotion(engine::GameObject* go, const Node& n) {
    if (n.Has("bob")) {
        auto* bob = go->AddComponent<YAnimator>();
        bob->speed = n["bob"]["speed"].Float(1);
        bob->yOffset = n["bob"]["yOffset"].Float(0.2f);
    }
    if (n.Has("spin")) go->AddComponent<AutoRotate>()->speed = n["spin"].Float(-50);
    if (n.Has("glide")) {
        auto* glide = go->AddComponent<PingPongMovement>();
        glide->m_Velocity = n["glide"]["velocity"].Vector2({1, 0});
        glide->gliderDuration = n["glide"]["duration"].Float(1);
        // The direction follows from the velocity: {0, 2} glides vertically, while {1, 0} and {1,
        // 1} both count as horizontal.
        glide->moveDirection = glide->m_Velocity.x == 0 ? PingPongMovement::MoveDirection::Vertical
                                                        : PingPongMovement::MoveDirection::Horizontal;
    }
}

void BuildProp(const Node& n) {
    auto* go = engine::GameObject::Create(n["name"].String("Prop"));
    go->transform().SetPosition(n["at"].Vector2());
    std::string layer = n.String("sortingLayer", "effects");
    // A "tree" entry takes precedence, and any "shapes" beside it are not read.
    if (n.Has("tree")) {
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->mesh = TreeMesh(n["tree"]);
        game::SortingLayers::Set(*r, layer);
        go->AddComponent<AnimateTree>();
    } else {
        auto* r = go->AddComponent<engine::ShapeRenderer>();
        r->SetShapes(StageSceneryBuilder::ReadShapes(n["shapes"]));
        game::SortingLayers::Set(*r, layer);
    }
    AddMotion(go, n);
}

// A rig playing one animation in a loop, on the heroes' layer.
void BuildActor(const Node& n) {
    auto* go = engine::GameObject::Create(n["name"].String("Actor"));
    go->transform().SetPosition(n["at"].Vector2());
    auto* anim = go->AddComponent<engine::anim::SkeletonAnimation>();
    const std::string rig = n["rig"].String();
    // The object stays in the scene without a renderer, and the remaining actors are still built.
    if (!anim->SetSkeletonData(rig)) return;  // the loader has said what is wrong with the rig
    anim->AnimationState()->SetAnimation(0, n["animation"].String("idle"), true);
    game::SortingLayers::Set(*go->AddComponent<engine::anim::SkeletonRenderer>(), "hero");
}

void BuildTitle(const Node& n, engine::Transform* camera) {
    // As a child of the camera, the title keeps its place in the view while the rig pans; its "at"
    // is therefore relative to the camera.
    auto* go = engine::GameObject::Create("Title", camera);
    go->transform().SetLocalPosition(n["at"].Vector2());
    auto* text = go->AddComponent<engine::TextMesh>();
    text->text = GameScripts::Texts::Get(n["text"].String());
    text->characterSize = n["size"].Float(0.8f);
    text->textColor = n["colour"].Colour();
    text->outline = n.Float("outline", 0);
    game::SortingLayers::Set(*text, "overlay");
}

}  // namespace

void SceneryDemoBuilder::Build(engine::Scene&) {
    auto file = engine::ContentFile::Load(kPath);
    auto root = file.Root();
    StageSceneryBuilder::Build(root["scenery"].String(StageSceneryBuilder::kStage1));
    // The pan moves the rig and the camera follows as its child. This rig carries no
    // CameraController, which is what StageSceneryBuilder looks for when it applies a scenery's
    // view height.
    auto* rig = engine::GameObject::Create("CameraRig");
    auto* cam = engine::GameObject::Create("Main Camera", &rig->transform());
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    auto* pan = rig->AddComponent<PingPongMovement>();
    pan->m_Velocity = root["cameraPan"]["velocity"].Vector2({2, 0});
    pan->gliderDuration = root["cameraPan"]["duration"].Float(3);
    BuildTitle(root["title"], &cam->transform());
    auto props = root["props"];
    for (size_t i = 0; i < props.size(); ++i) BuildProp(props[i]);
    auto actors = root["actors"];
    for (size_t i = 0; i < actors.size(); ++i) BuildActor(actors[i]);
}

}  // namespace game
