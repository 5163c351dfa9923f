/*
 * Checks background layers that shift with the camera and recycle their tiles. A test builds a
 * layer, runs one frame so the controller lays the tiles out, then moves the camera and runs
 * further frames, since tiles move only during a frame. The camera shows 8 units to either side of
 * its centre, and the expected positions follow from that and the tile width.
 */
#include <vector>

#include "SceneryFixture.h"
#include "game/run/Bounds2D.h"
#include "game/run/ParallaxController.h"

using engine::GameObject;
using engine::Vec2;
using GameScripts::Bounds2D;
using GameScripts::ParallaxController;
using GameScripts::ParallaxFollower;

namespace {

class ParallaxControllerTest : public scenery_test::SceneryTest {
protected:
    // One layer of `count` tiles `width` wide, laid out from x = 0 at height 2.
    ParallaxController* MakeLayer(float scale, int count, float width = 10, float gap = 0) {
        // The layer is added after the component exists, so its tiles are in place only after the
        // next frame. They are all created at x = 0, which means any spacing seen later comes from
        // the controller.
        GameObject* go = GameObject::Create("Parallax");
        auto* controller = go->AddComponent<ParallaxController>();
        ParallaxFollower layer;
        layer.parallaxScales = scale;
        layer.offsetMoveX = gap;
        for (int i = 0; i < count; ++i) {
            GameObject* tile = GameObject::Create("Tile" + std::to_string(i), &go->transform());
            tile->transform().SetLocalPosition({0, 2});  // the layer lays them out
            layer.backgrounds.emplace_back(tile->AddComponent<Bounds2D>(Vec2{width, 4}));
        }
        controller->followers.push_back(std::move(layer));
        return controller;
    }
    static float X(ParallaxController* c, size_t tile) {
        return c->followers[0].backgrounds[tile]->transform().position().x;
    }
};

// Each tile starts one width plus the gap after the one before: 0, 10.5, 21. The height given to
// the tiles is kept.
TEST_F(ParallaxControllerTest, TilesAreLaidOutEndToEndWithTheGap) {
    MakeCamera();
    ParallaxController* c = MakeLayer(0, 3, 10, 0.5f);
    Frame();
    EXPECT_FLOAT_EQ(X(c, 0), 0);
    EXPECT_FLOAT_EQ(X(c, 1), 10.5f);
    EXPECT_FLOAT_EQ(X(c, 2), 21);
    EXPECT_FLOAT_EQ(c->followers[0].backgrounds[2]->transform().position().y, 2);
}

// The camera goes to 6 in 30 steps of 0.2, so the layers end at 0, 6 and about 3. The view's right
// edge reaches 14, past the fixed tile's end at 10, yet a lone tile stays where it is.
TEST_F(ParallaxControllerTest, ScaleZeroStaysInTheWorldScaleOneMovesWithTheCameraAndBetweenMovesAShare) {
    engine::Camera* cam = MakeCamera();
    ParallaxController* fixed = MakeLayer(0, 1);
    ParallaxController* sky = MakeLayer(1, 1);
    ParallaxController* half = MakeLayer(0.5f, 1);
    Frame();
    for (int step = 1; step <= 30; ++step) {
        MoveCamera(cam, 0.2f * static_cast<float>(step));
        Frame();
    }
    EXPECT_FLOAT_EQ(X(fixed, 0), 0);
    EXPECT_NEAR(X(sky, 0), 6, 1e-4f);
    // The smoothing step stops a hair short each frame and the next step starts from there.
    EXPECT_NEAR(X(half, 0), 3, 0.03f);
    MoveCamera(cam, -4);  // back past the start
    Frame();
    EXPECT_NEAR(X(sky, 0), -4, 1e-4f);
    EXPECT_FLOAT_EQ(X(fixed, 0), 0);
}

// When the view's right edge passes the end of the current tile, the next one in the ring becomes
// current and is put right after it. With three tiles of 10, tile 0 is reused at 30 and tile 1 at
// 40.
TEST_F(ParallaxControllerTest, TilesLeapfrogAsTheViewMovesOn) {
    engine::Camera* cam = MakeCamera();  // half-width 8
    ParallaxController* c = MakeLayer(0, 3);
    Frame();
    const ParallaxFollower& layer = c->followers[0];
    MoveCamera(cam, 2.5f);  // right edge 10.5: past tile 0's end, tile 1 already follows it
    Frame();
    EXPECT_EQ(layer.currentIndex(), 1);
    EXPECT_FLOAT_EQ(X(c, 1), 10);
    MoveCamera(cam, 12.5f);
    Frame();
    EXPECT_EQ(layer.currentIndex(), 2);
    MoveCamera(cam, 22.5f);  // right edge 30.5: tile 0 goes after tile 2
    Frame();
    EXPECT_EQ(layer.currentIndex(), 0);
    EXPECT_FLOAT_EQ(X(c, 0), 30);
    MoveCamera(cam, 32.5f);
    Frame();
    EXPECT_FLOAT_EQ(X(c, 1), 40);
    // Every x the view can see is under a tile.
    float left = 32.5f - 8, right = 32.5f + 8;
    // The view now spans 24.5 to 40.5, covered by tile 2 from 20, tile 0 from 30 and tile 1 from
    // 40.
    for (float x = left; x <= right; x += 0.5f) {
        bool covered = false;
        for (size_t t = 0; t < 3; ++t) covered = covered || (x >= X(c, t) && x <= X(c, t) + 10);
        EXPECT_TRUE(covered) << x;
    }
}

// A jump to 40 shifts the layer and recycles tiles, so the reset has to undo both. It also
// restores the remembered follow position; a stale one would carry the old shift into the next
// move.
TEST_F(ParallaxControllerTest, ResetPositionPutsTheLayerBackAsAuthored) {
    engine::Camera* cam = MakeCamera();
    ParallaxController* c = MakeLayer(0.5f, 2);
    Frame();
    MoveCamera(cam, 40);
    Frame(3);
    c->ResetPosition();
    EXPECT_FLOAT_EQ(X(c, 0), 0);
    EXPECT_FLOAT_EQ(X(c, 1), 10);
    EXPECT_EQ(c->followers[0].lastFollowPos(), (Vec2{0, 2}));
}

// A destroyed tile leaves a dead entry in the list, and an empty layer has no entry to index. Both
// must be skipped every frame; at scale 0.5 an intact layer would have followed the camera's move
// to 30.
TEST_F(ParallaxControllerTest, ALayerThatLostATileHoldsStillInsteadOfReadingIt) {
    engine::Camera* cam = MakeCamera();
    ParallaxController* c = MakeLayer(0.5f, 2);
    c->followers.emplace_back();  // and a layer with no tiles at all
    Frame();
    engine::Object::Destroy(c->followers[0].backgrounds[1]->gameObject());
    Frame();
    MoveCamera(cam, 30);
    Frame(3);
    EXPECT_FLOAT_EQ(X(c, 0), 0);
}

}  // namespace
