/*
 * Checks the scenery in three stages: the data read from a content file, the objects built from
 * that data, and the picture they give on screen. Reading reports faulty entries in the log and
 * still returns data that can be built. The builder's objects are inspected after a few frames of
 * fixed length, and the last test renders the first stage into an offscreen target and compares
 * single pixels with the expected colours. World, tweens, resources and messages are global state,
 * reset before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundPlay.h"
#include "game/core/MessageManager.h"
#include "game/core/PhysicsLayers.h"
#include "game/core/PoolObjectManager.h"
#include "game/core/SortingLayers.h"
#include "game/run/Bounds2D.h"
#include "game/run/CameraController.h"
#include "game/run/GroundController.h"
#include "game/run/ParallaxController.h"
#include "game/run/PlatformController.h"
#include "game/run/RandomEvironmentEfx.h"
#include "game/scenes/CoinGroupBuilder.h"
#include "game/scenes/PlatformBuilder.h"
#include "game/scenes/StageSceneryBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using game::StageSceneryBuilder;
using game::StageSceneryData;

namespace {

class StageSceneryBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override {
        // The render system was given a plain pointer to the target, so it has to let go of it
        // before the target is destroyed below.
        engine::RenderSystem::Get().SetTarget(nullptr);
        Clean();
        target.reset();
    }
    static void Clean() {
        engine::Tween::Reset();
        engine::World::Get().Reset();
        engine::Resources::Clear();
        CustomMessage::MessageManager::Cleanup();
    }
    // Each frame is a fixed sixtieth of a second, so results do not depend on how fast the machine
    // runs.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(1 / 60.f);
    }
    // On Linux this link leads to the running program, so files land beside the binary whatever
    // the working directory is.
    static std::filesystem::path BesideTheTest(const std::string& file) {
        return std::filesystem::canonical("/proc/self/exe").parent_path() / file;
    }
    // The sum of the differences in red, green and blue, with alpha left out. It can reach 3 for
    // channels from 0 to 1, so a limit of 0.3 is an average of 0.1 per channel.
    static float Distance(Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
    static Color Hex(const char* text) {
        Color c;
        Color::FromHex(text, c);
        return c;
    }
    // Owned by the fixture and not by the test body, so it still exists when a failed assertion
    // ends the test early and TearDown detaches it.
    std::unique_ptr<engine::OffscreenTarget> target;
};

TEST_F(StageSceneryBuilderTest, TheFirstStageReadsCleanlyWithItsLayersBackToFront) {
    engine::ContentFile file = engine::ContentFile::Load(StageSceneryBuilder::kStage1);
    StageSceneryData data = StageSceneryData::Read(file);
    // The first error is printed as the reason; the check for an empty list is needed because
    // front may not be called on one.
    EXPECT_TRUE(file.ok()) << (file.errors().empty() ? "" : file.errors().front());
    ASSERT_EQ(data.layers.size(), 4u);
    std::vector<std::string> order;
    for (const auto& layer : data.layers) order.push_back(layer.sortingLayer);
    EXPECT_EQ(order, (std::vector<std::string>{"sky", "far", "mid", "near"}));
    // Scales must fall strictly from back to front, so no two neighbouring layers move at the same
    // rate.
    for (size_t i = 1; i < data.layers.size(); ++i)
        EXPECT_LT(data.layers[i].parallaxScales, data.layers[i - 1].parallaxScales) << data.layers[i].name;
    EXPECT_EQ(data.layers[0].parallaxScales, 1.f);  // the sky stays put on screen
    // Recycled layers need their tiles, bar the one being moved, to span the widest phone view (21:9).
    for (const auto& layer : data.layers) {
        // A layer with a single tile has none to put in its place, so the rule for recycling does
        // not apply to it.
        if (layer.tiles.size() < 2) continue;
        float span = 0;
        // Starts at the second tile to leave one out of the sum. Four tiles 7 wide give 21 and
        // just pass; three would give 14 and leave a hole in the view.
        for (size_t i = 1; i < layer.tiles.size(); ++i) span += layer.tiles[i].width;
        EXPECT_GE(span, 21.f) << layer.name;
    }
    // There must be at least as many pieces as are meant to be visible at once.
    EXPECT_GE(data.ground.pieces.size(), static_cast<size_t>(data.ground.visibleGround));
    for (const auto& piece : data.ground.pieces) EXPECT_EQ(piece.width, data.ground.pieces[0].width);
    EXPECT_EQ(data.effects.size(), 2u);
}

TEST_F(StageSceneryBuilderTest, BadEntriesAreNamedAndTheRestStillBuilds) {
    // Problems are logged while the data is read, so the capture starts before that.
    engine::LogCapture log;
    engine::ContentFile file = engine::ContentFile::FromText("scenery.json", R"({
        "layers": [
            { "name": "A", "sortingLayer": "nowhere", "tiles": [ { "width": 0 }, { "width": 5, "look": "missing" } ] },
            { "name": "B", "sortingLayer": "far", "tiles": [ { "width": 8, "shapes": [
                { "type": "blob" }, { "type": "polygon", "points": [[0, 0], [1, 1]] },
                { "type": "rect", "center": [1, 1], "size": [2, 2], "fill": "#zz" } ] } ] }
        ],
        "ground": { "spawnPos": [0, -3], "pieces": [] }
    })");
    StageSceneryData data = StageSceneryData::Read(file);
    // Messages give an entry's place in the file as written. The second tile is still tiles[1]
    // although an entry before it was faulty too, so an author can find it by counting.
    for (const char* expected :
         {"scenery.json: layers[0].sortingLayer: no sorting layer \"nowhere\"",
          "scenery.json: layers[0].tiles[0].width: expected a width above 0",
          "scenery.json: layers[0].tiles[1].look: no look named \"missing\"",
          "scenery.json: layers[1].tiles[0].shapes[0].type: unknown shape \"blob\"",
          "scenery.json: layers[1].tiles[0].shapes[1]: a polygon needs at least 3 points",
          "scenery.json: layers[1].tiles[0].shapes[2].fill: expected a colour",
          "scenery.json: ground.pieces: expected at least one ground piece"})
        EXPECT_TRUE(log.Contains(expected)) << expected;
    ASSERT_EQ(data.layers.size(), 2u);
    // An unknown sorting layer does not cost the whole layer: it is moved to the default one.
    EXPECT_EQ(data.layers[0].sortingLayer, "Default");
    // Both tiles were reported but one remains, so a fault does not always remove the entry it is
    // found in.
    EXPECT_EQ(data.layers[0].tiles.size(), 1u);
    EXPECT_EQ(data.layers[1].tiles[0].shapes.size(), 1u);  // the rect, with a fallback colour

    game::StageScenery built = StageSceneryBuilder::Build(data);
    Frames(2);
    ASSERT_NE(built.parallax, nullptr);
    EXPECT_EQ(built.parallax->followers.size(), 3u);  // two layers and the ambient one
    // Even with no pieces to lay, a ground object is built.
    EXPECT_NE(built.ground, nullptr);
}

TEST_F(StageSceneryBuilderTest, GroundPiecesAreFloorAndTheEffectsWaitToBePicked) {
    game::StageScenery built = StageSceneryBuilder::Build(StageSceneryBuilder::kStage1);
    // No camera rig is built in this test, so a plain main camera is added before the first frame
    // runs.
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    Frames(1);
    ASSERT_EQ(built.ground->listGrounds.size(), 4u);
    for (auto& piece : built.ground->listGrounds) {
        EXPECT_EQ(piece->gameObject()->layer, game::Layer::Ground);
        auto* box = piece->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        // The collider must be as wide as the piece it belongs to; a narrower one would leave gaps
        // in the floor between pieces.
        EXPECT_FLOAT_EQ(box->size().x, piece->size.x);
    }
    EXPECT_FLOAT_EQ(built.ground->listGrounds[0]->transform().position().y, -3.f);
    ASSERT_EQ(built.environment->arrEfxEnvironment.size(), 2u);
    // The effects are built switched off, and stay so until one is chosen.
    for (auto& efx : built.environment->arrEfxEnvironment) EXPECT_FALSE(efx->activeSelf());
}

TEST_F(StageSceneryBuilderTest, TheCameraRigHasItsCameraOverlayAndBonusBackground) {
    GameScripts::CameraController* rig = StageSceneryBuilder::BuildCameraRig();
    Frames(1);
    // The shared instance is looked at after a frame has run and must be the rig just built.
    ASSERT_EQ(GameScripts::CameraController::instance.get(), rig);
    ASSERT_NE(rig->camera(), nullptr);
    EXPECT_EQ(engine::Camera::main(), rig->camera());
    // The camera has no offset from its rig, so placing the rig places the view.
    EXPECT_EQ(rig->camera()->transform().localPosition(), (Vec2{0, 0}));
    ASSERT_TRUE(rig->sprRdOverlay);
    EXPECT_EQ(game::SortingLayers::NameOf(rig->sprRdOverlay->sortingLayer), "overlay");
    // The overlay is there from the start but fully transparent, so it covers nothing until its
    // alpha is raised.
    EXPECT_EQ(rig->sprRdOverlay->color.a, 0);
    ASSERT_TRUE(rig->bonusBG);
    EXPECT_FALSE(rig->bonusBG->gameObject()->activeSelf());
    EXPECT_TRUE(rig->soundPlay);
}

// The first stage as the player sees it: sky, three layers, the ground, platforms with coins, the
// camera rig. Saved beside the test binary for a look; the checks hold its broad strokes.
TEST_F(StageSceneryBuilderTest, DuskForestShot) {
    target = engine::OffscreenTarget::Create(1280, 720);
    ASSERT_TRUE(target);
    // Set before the scene is built, so that every frame below is drawn into the target.
    engine::RenderSystem::Get().SetTarget(target.get());

    GameScripts::CameraController* rig = StageSceneryBuilder::BuildCameraRig();
    rig->transform().SetPosition({6, 0});
    game::StageScenery scenery = StageSceneryBuilder::Build(StageSceneryBuilder::kStage1);
    {
        // The hold lasts only for this block, so it is over before the platforms are built. The
        // item pool is thereby in place before any platform is spawned.
        game::WakeTogether hold;
        GameObject* items = GameObject::Create("PoolItem");
        items->AddComponent<CustomPool::PoolObjectManager>(CustomPool::PoolName::PoolItem,
                                                            game::CoinGroupBuilder::RegisterTemplates());
    }
    std::vector<GameScripts::PlatformController*> platforms = game::PlatformBuilder::Build();
    Frames(2);
    auto place = [&](const std::string& name, Vec2 at) {
        // Takes the first platform of that name which is not in use yet. When there is none,
        // nothing is placed and no error is raised.
        for (auto* p : platforms)
            if (p->gameObject()->name() == name && !p->isActivePlatform()) return p->Spawn(at);
    };
    place("Platform_Flat", {-1, -3});
    place("Platform_Step", {9, -3});
    place("Platform_Gap", {22, -3});
    place("Platform_Tower", {37, -3});
    // Effects start switched off, so one is turned on by hand to appear in the picture.
    scenery.environment->arrEfxEnvironment[0]->SetActive(true);
    Frames(30);
    auto shoot = [&](const char* file) {
        std::filesystem::path shot = BesideTheTest(file);
        // The picture is only requested here; the frame after it does the drawing, so the file can
        // be looked for once that has run.
        engine::RenderSystem::Get().RequestScreenshot(shot.string(), engine::Time::frameCount);
        Frames(1);
        EXPECT_TRUE(std::filesystem::exists(shot)) << file;
    };
    shoot("stage1_dusk_forest.png");
    // Rows count from the top of the picture: 2 is the sky's upper edge and 712 is close to the
    // bottom of 720. The colours have to be read now, before the rig moves on.
    Color sky = target->ReadPixel(640, 2), low = target->ReadPixel(1000, 330), earth = target->ReadPixel(640, 712);
    // The flat platform reaches from -1 to 7, so 3 is its middle. Its top is at -3 + 1.8 = -1.2,
    // and -1.9 lies 0.7 below that, inside the stone.
    Vec2 stone = rig->camera()->WorldToScreenPoint({3, -1.9f});
    Color slab = target->ReadPixel(static_cast<int>(stone.x), static_cast<int>(stone.y));
    for (int step = 1; step <= 28; ++step) {  // further on: the layers move at their rates, tiles recycle
        // The rig goes from 6 to 34 one unit at a time with a frame after each, so the layers and
        // tiles follow a journey and not a single leap.
        rig->transform().SetPosition({6.f + static_cast<float>(step), 0});
        Frames(1);
    }
    // The frame drawn for this shot is also the one the last check reads, at both edges and in the
    // middle of the bottom row, where a missing ground piece would show.
    shoot("stage1_dusk_forest_on.png");

    // At the start: the top of the sky deep violet, low sky warm orange, the bottom earth brown, and the
    // flat platform's stone where it floats (x -1..7, 1.8 over the ground at -3).
    EXPECT_LT(Distance(sky, Hex("#2B1B4A")), 0.25f);
    // The low sky is judged by its warmth, red at least 0.2 above blue, and not by one exact
    // colour.
    EXPECT_GT(low.r, low.b + 0.2f);
    EXPECT_LT(Distance(earth, Hex("#6B4226")), 0.3f);
    EXPECT_LT(Distance(slab, Hex("#9A8C84")), 0.35f);
    // Further on the ground still runs under the whole view.
    for (int x : {4, 640, 1276}) EXPECT_LT(Distance(target->ReadPixel(x, 712), Hex("#6B4226")), 0.3f) << x;
}

}  // namespace
