/*
 * Checks the life of a reusable platform: hidden until placed, active while near the view, then
 * retired for another use. Spawn places and shows it and restores the objects it carries, while
 * later frames compare its right end with the camera's left edge.
 */
#include <vector>

#include "SceneryFixture.h"
#include "game/core/ResetValueObject.h"
#include "game/run/Bounds2D.h"
#include "game/run/PlatformController.h"

using engine::GameObject;
using engine::Vec2;
using GameScripts::Bounds2D;
using GameScripts::PlatformController;

namespace {

// Records the order in which a platform restores what it carries.
class Resettable : public game::ResetValueObject {
public:
    // The log is held by reference, so it has to outlive every Spawn of the platform that carries
    // this object.
    Resettable(std::vector<int>& log, int id) : _log(log), _id(id) {}
    void ResetValue() override { _log.push_back(_id); }

private:
    std::vector<int>& _log;
    int _id;
};

class PlatformControllerTest : public scenery_test::SceneryTest {
protected:
    PlatformController* MakePlatform(float width) {
        GameObject* go = GameObject::Create("Platform");
        auto* platform = go->AddComponent<PlatformController>();
        platform->bound = go->AddComponent<Bounds2D>(Vec2{width, 1});
        return platform;
    }
};

// The position is the platform's left end, so at x = 0 with width 10 it ends at 10. Retiring needs
// the view to be strictly past the slack: a left edge at exactly 30 keeps it, 30.01 hides it.
TEST_F(PlatformControllerTest, WaitsHiddenUntilPlacedThenRetiresFarBehindTheView) {
    engine::Camera* cam = MakeCamera();  // half-width 8
    PlatformController* platform = MakePlatform(10);
    Frame();
    EXPECT_FALSE(platform->gameObject()->activeSelf());
    EXPECT_FALSE(platform->isActivePlatform());
    EXPECT_FLOAT_EQ(platform->platformSizeX(), 10);

    platform->Spawn({0, 1});
    EXPECT_TRUE(platform->isActivePlatform());
    EXPECT_EQ(platform->transform().position(), (Vec2{0, 1}));
    // Right end 10 plus the 20 of slack: the view's left edge must pass x = 30.
    MoveCamera(cam, 38);  // left edge exactly 30
    Frame();
    EXPECT_TRUE(platform->isActivePlatform());
    MoveCamera(cam, 38.01f);
    Frame();
    EXPECT_FALSE(platform->isActivePlatform());
    EXPECT_FALSE(platform->gameObject()->activeSelf());
}

// Restoring belongs to placing, not to setup, so the log is empty until the first Spawn. Each
// Spawn then runs the full list in hierarchy order, and the child under an inactive parent is
// included; two placements give 1, 2, 1, 2.
TEST_F(PlatformControllerTest, PlacingRestoresEverythingOnItInOrderIncludingHiddenParts) {
    MakeCamera();
    std::vector<int> log;
    PlatformController* platform = nullptr;
    {
        scenery_test::Building building;
        platform = MakePlatform(6);
        GameObject::Create("A", &platform->transform())->AddComponent<Resettable>(log, 1);
        GameObject* hidden = GameObject::Create("Hidden", &platform->transform());
        hidden->SetActive(false);
        GameObject::Create("B", &hidden->transform())->AddComponent<Resettable>(log, 2);
    }
    Frame();
    ASSERT_EQ(platform->allResetObjects.size(), 2u);
    EXPECT_TRUE(log.empty());

    platform->Spawn({40, 0});
    platform->Spawn({50, 0});
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1, 2}));
}

// The width is the bounds times the scale, 4 * 2 = 8, and can be read before a frame has run. The
// first frame hides a platform that is still waiting, so it must leave alone one that has already
// been placed.
TEST_F(PlatformControllerTest, ScaleWidensThePlatformAndAPlatformPlacedBeforeItsFirstFrameStays) {
    MakeCamera();
    PlatformController* platform = MakePlatform(4);
    platform->transform().SetLocalScale({2, 1});
    EXPECT_FLOAT_EQ(platform->platformSizeX(), 8);
    platform->Spawn({3, 0});
    Frame();
    EXPECT_TRUE(platform->gameObject()->activeSelf());
    EXPECT_TRUE(platform->isActivePlatform());
}

// Bounds are optional: without them the right end is the position itself, and placing and the
// retire check still work.
TEST_F(PlatformControllerTest, WithoutBoundsTheWidthIsZero) {
    MakeCamera();
    GameObject* go = GameObject::Create("Bare");
    auto* platform = go->AddComponent<PlatformController>();
    EXPECT_EQ(platform->platformSizeX(), 0.f);
    Frame();
    platform->Spawn({0, 0});
    Frame();
    EXPECT_TRUE(platform->isActivePlatform());
}

}  // namespace
