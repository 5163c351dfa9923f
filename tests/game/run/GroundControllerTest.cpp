/*
 * Tests the endless ground: pieces are laid end to end, and the rearmost is moved to the front
 * when the camera has left it behind. Each test builds a ground from a list of widths, runs a
 * frame for the first layout, then moves the camera and runs another. Positions are those of piece
 * centres, and the indices tell which piece is at either end.
 */
#include <vector>

#include "SceneryFixture.h"
#include "engine/core/Log.h"
#include "game/run/Bounds2D.h"
#include "game/run/GroundController.h"

using engine::GameObject;
using engine::Vec2;
using GameScripts::Bounds2D;
using GameScripts::GroundController;

namespace {

class GroundControllerTest : public scenery_test::SceneryTest {
protected:
    GroundController* MakeGround(std::vector<float> widths, int visible) {
        GameObject* go = GameObject::Create("Ground");
        // The fields are filled in after the component is added, so the layout can be checked only
        // once a frame has run.
        auto* ground = go->AddComponent<GroundController>();
        ground->spawnPos = {0, -3};
        ground->visibleGround = visible;
        for (size_t i = 0; i < widths.size(); ++i) {
            GameObject* piece = GameObject::Create("Piece" + std::to_string(i), &go->transform());
            ground->listGrounds.emplace_back(piece->AddComponent<Bounds2D>(Vec2{widths[i], 2}));
        }
        return ground;
    }
    static GameObject* Piece(GroundController* g, int i) { return g->listGrounds[static_cast<size_t>(i)]->gameObject(); }
    static float X(GroundController* g, int i) { return Piece(g, i)->transform().position().x; }
};

TEST_F(GroundControllerTest, LaysOutTheVisiblePiecesEndToEndAndHidesTheRest) {
    MakeCamera();
    GroundController* g = MakeGround({10, 10, 10, 10}, 3);
    Frame();
    EXPECT_FLOAT_EQ(X(g, 0), 0);
    EXPECT_FLOAT_EQ(X(g, 1), 10);
    EXPECT_FLOAT_EQ(X(g, 2), 20);
    EXPECT_FLOAT_EQ(Piece(g, 0)->transform().position().y, -3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Piece(g, i)->activeSelf()) << i;
    EXPECT_FALSE(Piece(g, 3)->activeSelf());
    // firstGroundIndex is the piece furthest ahead, and lastGroundIndex is the rearmost one, next
    // to be recycled.
    EXPECT_EQ(g->firstGroundIndex(), 2);
    EXPECT_EQ(g->lastGroundIndex(), 0);
}

TEST_F(GroundControllerTest, RecyclesTheRearPieceToTheFrontOnceItIsBehindTheView) {
    engine::Camera* cam = MakeCamera();  // half-width 8
    GroundController* g = MakeGround({10, 10, 10, 10}, 3);
    Frame();
    // Piece 0's right half ends at 5; with the 5 of slack the view's left edge must pass 10.
    MoveCamera(cam, 18);
    Frame();
    EXPECT_TRUE(Piece(g, 0)->activeSelf());
    // A left edge of 10.1 passes the limit of 10, and the hidden piece 3 takes the place in front.
    MoveCamera(cam, 18.1f);
    Frame();
    EXPECT_FALSE(Piece(g, 0)->activeSelf());
    EXPECT_TRUE(Piece(g, 3)->activeSelf());
    EXPECT_FLOAT_EQ(X(g, 3), 29.9f);  // piece 2's x + its width - 0.1
    EXPECT_EQ(g->firstGroundIndex(), 3);
    EXPECT_EQ(g->lastGroundIndex(), 1);

    // And round again: the front wraps to piece 0.
    MoveCamera(cam, 28.2f);
    Frame();
    EXPECT_FALSE(Piece(g, 1)->activeSelf());
    EXPECT_TRUE(Piece(g, 0)->activeSelf());
    EXPECT_FLOAT_EQ(X(g, 0), 39.8f);
    EXPECT_EQ(g->firstGroundIndex(), 0);
}

TEST_F(GroundControllerTest, ALongCameraJumpRecyclesSeveralPiecesInOneFrameButNoMoreThanThereAre) {
    engine::Camera* cam = MakeCamera();
    GroundController* g = MakeGround({10, 10, 10}, 3);
    Frame();
    // Every piece stays behind the view even after moving, so only a cap of one recycle per piece
    // ends the work within the frame.
    MoveCamera(cam, 1000);
    Frame();
    EXPECT_EQ(g->firstGroundIndex(), 2);  // three recycles: back where it started, all moved on
    EXPECT_FLOAT_EQ(X(g, 0), 29.9f);
    // Each recycle adds 9.9 to the piece in front: 20, then 29.9, 39.8 and 49.7.
    EXPECT_FLOAT_EQ(X(g, 2), 49.7f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Piece(g, i)->activeSelf()) << i;
}

TEST_F(GroundControllerTest, BadListsAreReportedAndLeftAlone) {
    MakeCamera();
    engine::LogCapture log;
    GroundController* tooMany = MakeGround({10, 10}, 3);
    GroundController* empty = MakeGround({}, 3);
    Frame();
    EXPECT_TRUE(log.Contains("visibleGround 3 with 2 pieces"));
    EXPECT_TRUE(Piece(tooMany, 1)->activeSelf());
    // The visible count is cut to the two pieces there are, so the front is index 1.
    EXPECT_EQ(tooMany->firstGroundIndex(), 1);
    EXPECT_TRUE(log.Contains("a ground piece is missing"));
    empty->SpawnGround();  // nothing to move, nothing breaks
}

}  // namespace
