/*
 * Renders lines and lightning bolts into a small offscreen target and checks both the pixels and
 * the computed path. A test builds a camera and target, configures a component, steps the world at
 * 1/60 s per frame and then samples the image. Paths and pixels show the state of the last frame
 * run, so a change to a target or width is followed by Frames() before it is checked.
 */
#include <algorithm>

#include "AllocCounter.h"
#include "RenderFixture.h"
#include "engine/render/LightningBolt.h"
#include "engine/render/LineRenderer.h"

namespace engine {
namespace {

class LightningBoltTest : public test::RenderFixture {
protected:
    // Reads the image left by the last frame but projects with the camera's present position, so
    // moving the camera without running a frame would sample the wrong place. Needs a main camera
    // and an attached target.
    Color PixelAtWorld(Vec2 w) {
        Vec2 p = Camera::main()->WorldToScreenPoint(w);
        return target->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Runs from 0 for black to 3 for white, ignoring alpha; the tests take above 2.5 as lit and
    // below 0.2 as dark.
    static float Brightness(Color c) { return c.r + c.g + c.b; }
    // The path's largest distance from the straight line y = 0.
    static float Kink(const LightningBolt& bolt) {
        // Meaningful just for bolts whose targets all lie on y = 0, since height is measured from
        // that line and not from the segment.
        float most = 0;
        for (Vec2 p : bolt.path()) most = std::max(most, std::abs(p.y));
        return most;
    }
};

TEST_F(LightningBoltTest, ALineGrowsAndThinsWithItsWidthOverTime) {
    MakeCamera();
    AttachTarget(320, 180);
    auto* line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    const Vec2 pts[2] = {{-3, 0}, {3, 0}};
    line->SetPositions(pts);
    line->startWidth = line->endWidth = 0.2f;
    line->widthMultiplier = 2;  // 0.4 wide to begin with
    // The curve multiplies the width: 0.2 * 2 * 1 = 0.4 at the start and 0.2 * 2 * 4 = 1.6 after
    // one second. Half of that is 0.2, then 0.8, so y = 0.6 is dark first and lit later.
    line->widthOverTime.curve.keys = {{0, 1}, {1, 4}};
    line->widthOverTime.duration = 1;
    Frames(1);
    EXPECT_GT(Brightness(PixelAtWorld({0, 0.15f})), 2.5f) << "within 0.2 of the middle";
    EXPECT_LT(Brightness(PixelAtWorld({0, 0.6f})), 0.2f);
    Frames(60);
    EXPECT_GT(Brightness(PixelAtWorld({0, 0.6f})), 2.5f) << "four times as wide after its second";
    EXPECT_GE(line->bounds().h, 1.6f - 1e-4f) << "bounds hold the widest it gets";
    line->widthOverTime.Restart();
    Frames(1);
    EXPECT_LT(Brightness(PixelAtWorld({0, 0.6f})), 0.2f) << "narrow again after a restart";
}

TEST_F(LightningBoltTest, ABoltRunsThroughItsTargetsInOrderAndFollowsTheOnesThatMove) {
    MakeCamera();
    AttachTarget(320, 180);
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform().SetPosition({3, 2});
    auto* bolt = GameObject::Create("Bolt")->AddComponent<LightningBolt>();
    bolt->coreColor = bolt->glowColor = Color::White();
    bolt->AddTarget(Vec2{-3, 0});
    bolt->AddTarget(Vec2{0, 0});
    // The offset is added to the enemy's position, so the bolt's end is (3, 2) + (0, 0.5) = (3,
    // 2.5).
    bolt->AddTarget(enemy, {0, 0.5f});
    EXPECT_EQ(bolt->targetCount(), 3);
    Frames(1);
    // An assertion that ends the test, because front() and back() below need a path that isn't
    // empty.
    ASSERT_GE(bolt->path().size(), 3u);
    EXPECT_EQ(bolt->path().front(), (Vec2{-3, 0}));
    EXPECT_EQ(bolt->path().back(), (Vec2{3, 2.5f}));
    EXPECT_TRUE(std::find(bolt->path().begin(), bolt->path().end(), Vec2{0, 0}) != bolt->path().end())
        << "through every target";
    EXPECT_GT(Brightness(PixelAtWorld({-3, 0})), 2.5f);

    enemy->transform().SetPosition({2, -2});
    Frames(1);
    EXPECT_EQ(bolt->path().back(), (Vec2{2, -1.5f})) << "it follows the enemy";
    // Deactivated before it moves: if the bolt still followed it, the end would jump to (-2, 3.5).
    enemy->SetActive(false);
    enemy->transform().SetPosition({-2, 3});
    Frames(1);
    EXPECT_EQ(bolt->path().back(), (Vec2{2, -1.5f})) << "a target taken away keeps its last place";
    EXPECT_EQ(bolt->TargetPosition(7), (Vec2{})) << "outside the list";

    bolt->Clear();
    Frames(1);
    EXPECT_EQ(bolt->targetCount(), 0);
    EXPECT_TRUE(bolt->path().empty());
    EXPECT_LT(Brightness(PixelAtWorld({-3, 0})), 0.2f) << "nothing left to draw";
}

TEST_F(LightningBoltTest, WithAutoGenTheKinksChangeEveryFrameWithoutAllocatingAndStayWithinTheirReach) {
    MakeCamera();
    AttachTarget(320, 180);
    auto* bolt = GameObject::Create("Bolt")->AddComponent<LightningBolt>();
    bolt->jaggedness = 0.4f;
    bolt->AddTarget(Vec2{-5, 0});
    bolt->AddTarget(Vec2{5, 0});
    Frames(1);
    // Copied because the path is compared with its later self after more frames have run.
    const std::vector<Vec2> held(bolt->path().begin(), bolt->path().end());
    EXPECT_GT(held.size(), 20u) << "kinks about every 0.3 units";
    EXPECT_GT(Kink(*bolt), 0.05f) << "jagged, not straight";
    Frames(3);
    EXPECT_TRUE(std::equal(held.begin(), held.end(), bolt->path().begin())) << "without autoGen the shape holds";

    bolt->autoGen = true;
    Frames(1);
    // Counting starts after one autoGen frame, so whatever the switch sets up is not charged to
    // the steady frames.
    size_t frameAllocations = 0;
    int changed = 0;
    for (int i = 0; i < 30; ++i) {
        const std::vector<Vec2> last(bolt->path().begin(), bolt->path().end());
        // Taken after the copy above, so that the vector's own allocation stays out of the sum.
        const size_t before = test::AllocationCount();
        Frames(1);
        frameAllocations += test::AllocationCount() - before;
        EXPECT_LE(Kink(*bolt), 0.4f + 1e-4f);
        changed += !std::equal(last.begin(), last.end(), bolt->path().begin());
    }
    EXPECT_EQ(changed, 30) << "a new shape every frame";
    EXPECT_EQ(frameAllocations, 0u);
}

}  // namespace
}  // namespace engine
