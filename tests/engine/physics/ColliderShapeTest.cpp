/*
 * Checks which outline a collider gets from its settings and its object's transform, and when that
 * outline is rebuilt. The tests read the result through bounds, point tests and the fixture list;
 * size and point changes show at once, whereas a changed scale or rotation is given a step first.
 * Outlines that enclose no area must yield no fixture but a warning naming the object.
 */
#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using engine::GameObject;
using engine::Physics2D;
using engine::Rect;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

class ColliderShapeTest : public PhysicsTest {};

void ExpectRect(const Rect& r, Rect expected) {
    EXPECT_NEAR(r.x, expected.x, 1e-3);
    EXPECT_NEAR(r.y, expected.y, 1e-3);
    EXPECT_NEAR(r.w, expected.w, 1e-3);
    EXPECT_NEAR(r.h, expected.h, 1e-3);
}

TEST_F(ColliderShapeTest, ShapesFollowLossyScaleOffsetAndRotation) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalScale({2, 1});
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->transform().SetLocalPosition({5, 0});
    child->transform().SetLocalScale({1, 3});
    auto* box = child->AddComponent<engine::BoxCollider2D>();
    box->SetOffset({0.5f, 0});
    // The child sits at x = 5 * 2 = 10, its offset becomes 0.5 * 2 = 1 and its width 2, so the box
    // spans 10 to 12.
    ExpectRect(box->bounds(), {10, -1.5f, 2, 3});  // lossy scale (2, 3); offset scaled too

    parent->transform().SetLocalScale({1, 1});  // scale changes rebuild at the next step
    Step();
    ExpectRect(box->bounds(), {5, -1.5f, 1, 3});

    box->SetSize({2, 2});  // a size change rebuilds at once
    ExpectRect(box->bounds(), {4.5f, -3, 2, 6});

    child->transform().SetLocalRotation(90);
    Step();
    // Turned by 90 degrees, the 2 x 6 box is 6 wide and 2 high, and the offset (0.5, 0) becomes
    // (0, 0.5): centre (5, 0.5), lower left corner (2, -0.5).
    ExpectRect(box->bounds(), {2, -0.5f, 6, 2});  // the offset turns with the object
    EXPECT_TRUE(box->OverlapPoint({7.5f, 1.4f}));
    EXPECT_FALSE(box->OverlapPoint({5, -0.7f}));
}

TEST_F(ColliderShapeTest, ACircleTakesTheLargerScaleAndAChildOfABodyMovesWithIt) {
    auto* root = Box("root", {0, 0}, {0.2f, 0.2f});
    auto* body = Body(root, RigidbodyType2D::Dynamic);
    GameObject* arm = GameObject::Create("arm", &root->transform());
    arm->transform().SetLocalPosition({3, 0});
    arm->transform().SetLocalScale({1, 2});
    auto* circle = arm->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(0.5f);
    EXPECT_EQ(circle->attachedRigidbody(), body);
    // The circle stays round, so the larger of the scales 1 and 2 counts: radius 0.5 * 2 = 1,
    // centred at x = 3.
    ExpectRect(circle->bounds(), {2, -1, 2, 2});
    Step(25);
    float fallen = root->transform().position().y;
    EXPECT_LT(fallen, -0.5f);
    ExpectRect(circle->bounds(), {2, fallen - 1, 2, 2});
    EXPECT_EQ(Physics2D::OverlapCircle({3, fallen}, 0.1f), circle);
}

TEST_F(ColliderShapeTest, APolygonOfManyCornersBecomesConvexPiecesThatCoverIt) {
    // A 12-pointed star: concave and more corners than Box2D takes in one polygon.
    std::vector<Vec2> star;
    for (int i = 0; i < 24; ++i) {
        float a = static_cast<float>(i) * engine::Mathf::PI / 12;
        // Even corners are tips at radius 3, odd ones notches at 1.5. Corners are 15 degrees
        // apart, so tips fall on both axes and the bounds reach 3 each way.
        float r = i % 2 == 0 ? 3.f : 1.5f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    GameObject* go = GameObject::Create("star");
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    poly->SetPoints(star);
    EXPECT_GT(poly->pieceCount(), 1u);
    EXPECT_TRUE(poly->OverlapPoint({0, 0}));
    EXPECT_TRUE(poly->OverlapPoint({2.8f, 0}));  // a tip
    // At 15 degrees the outline is only 1.5 out, so a point at 2 lies in a notch; a convex hull
    // would contain it.
    EXPECT_FALSE(poly->OverlapPoint(
        {2.0f * std::cos(engine::Mathf::PI / 12), 2.0f * std::sin(engine::Mathf::PI / 12)}))
        << "between two tips";
    ExpectRect(poly->bounds(), {-3, -3, 6, 6});
}

TEST_F(ColliderShapeTest, DegenerateShapesGetNoFixtureAndAWarning) {
    // Must exist before the shapes, whose warnings are logged while they are built.
    engine::LogCapture capture;
    auto* flat = Box("flat", {0, 0}, {1, 0});
    GameObject* go = GameObject::Create("line");
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    auto* bow = GameObject::Create("bow")->AddComponent<engine::PolygonCollider2D>();
    bow->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // crosses itself
    auto* dot = GameObject::Create("dot")->AddComponent<engine::EdgeCollider2D>();
    dot->SetPoints({{1, 1}, {1, 1}});
    for (engine::Collider2D* c : std::initializer_list<engine::Collider2D*>{flat, poly, bow, dot}) {
        SCOPED_TRACE(c->gameObject()->name());
        EXPECT_TRUE(c->fixtures().empty());
        EXPECT_TRUE(capture.Contains(c->gameObject()->name()));
    }
    Step();  // and the world steps on
    // A valid size gives the collider its fixture at once, without a step.
    flat->SetSize({1, 1});
    EXPECT_EQ(flat->fixtures().size(), 1u);
}

}  // namespace
