/*
 * Checks the camera's conversions between world, screen and viewport, and the choice of the main
 * camera. The numbers follow from one rule: orthographicSize is half the view's height in world
 * units, and the width comes from the screen's aspect. World and viewport y run up while screen y
 * runs down, which decides the signs below.
 */
#include "RenderFixture.h"

namespace engine {
namespace {

class CameraTest : public test::RenderFixture {};

TEST_F(CameraTest, ViewWidthFollowsTheAspect) {
    struct Case {
        int w, h;
        // Half the height, 4.5, times the aspect: 4.5 * 1280 / 720 = 8, 4.5 * 1024 / 768 = 6 and
        // 4.5 * 2520 / 1080 = 10.5.
        float halfWidth;
    } cases[] = {{1280, 720, 8.f}, {1024, 768, 6.f}, {2520, 1080, 10.5f}};
    Camera* cam = MakeCamera({100, 2});
    for (const Case& c : cases) {
        cam->SetScreenSize(c.w, c.h);
        EXPECT_NEAR(cam->halfWidth(), c.halfWidth, 1e-4f) << c.w << "x" << c.h;
        Rect view = cam->viewRect();
        EXPECT_NEAR(view.x, 100 - c.halfWidth, 1e-3f);
        EXPECT_NEAR(view.w, 2 * c.halfWidth, 1e-3f);
        EXPECT_NEAR(view.y, 2 - 4.5f, 1e-3f);
        EXPECT_NEAR(view.h, 9, 1e-3f);
        // The view's corners are the screen's corners (screen y runs down).
        Vec2 topLeft = cam->ScreenToWorldPoint({0, 0});
        EXPECT_NEAR(topLeft.x, 100 - c.halfWidth, 1e-3f);
        EXPECT_NEAR(topLeft.y, 6.5f, 1e-3f);
        Vec2 px = cam->WorldToScreenPoint({100 + c.halfWidth, 2 - 4.5f});
        EXPECT_NEAR(px.x, static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(px.y, static_cast<float>(c.h), 1e-2f);
    }
}

TEST_F(CameraTest, ConversionsRoundTripAndViewportIsBottomLeft) {
    Camera* cam = MakeCamera({3, -1});
    cam->SetScreenSize(1280, 720);
    Vec2 w{5.25f, 0.5f};
    Vec2 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
    EXPECT_NEAR(back.x, w.x, 1e-4f);
    EXPECT_NEAR(back.y, w.y, 1e-4f);
    Vec2 v = cam->WorldToViewportPoint({3 - 8, -1 - 4.5f});
    EXPECT_NEAR(v.x, 0, 1e-5f);
    EXPECT_NEAR(v.y, 0, 1e-5f);
    Vec2 centre = cam->ViewportToWorldPoint({0.5f, 0.5f});
    EXPECT_NEAR(centre.x, 3, 1e-5f);
    EXPECT_NEAR(centre.y, -1, 1e-5f);
}

TEST_F(CameraTest, SizeAndRotationChangeTheView) {
    Camera* cam = MakeCamera();
    cam->SetScreenSize(1280, 720);
    cam->orthographicSize = 9;
    EXPECT_NEAR(cam->viewRect().h, 18, 1e-4f);
    // 720 pixels over 18 world units.
    EXPECT_NEAR(cam->pixelsPerUnit(), 40, 1e-4f);
    cam->orthographicSize = 4.5f;
    cam->transform().SetRotation(90);  // turned a quarter left: the screen's right edge looks up the world
    // The middle of the right edge lies 8 units right of the centre; turned by 90 degrees, (8, 0)
    // becomes (0, 8).
    Vec2 right = cam->ScreenToWorldPoint({1280, 360});
    EXPECT_NEAR(right.x, 0, 1e-3f);
    EXPECT_NEAR(right.y, 8, 1e-3f);
    // The 16 by 9 view lies on its side, so its bounding box is 9 wide.
    EXPECT_NEAR(cam->viewRect().w, 9, 1e-3f);  // rotated box
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), other);
    Camera* tagged = MakeCamera();
    EXPECT_EQ(Camera::main(), tagged);
    // Disabled cameras and those on inactive objects are both passed over; with none left, main
    // gives null.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    other->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
