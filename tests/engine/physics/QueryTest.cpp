/*
 * Checks rays, box casts and overlap tests against shapes whose distances can be worked out by
 * hand, then against each other. Tests place colliders, query and compare collider, distance and
 * order; the buffer variants must stay inside the span they are given. Moves made between steps
 * have to be seen by the next query, in whatever order they were made. The yes-or-no queries
 * OverlapBoxAny and RaycastAny are swept over a grid and must agree with OverlapBox and Raycast,
 * so no expected values need writing down there.
 */
#include <array>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/EdgeCollider2D.h"

using engine::Collider2D;
using engine::GameObject;
using engine::LayerMask;
using engine::Physics2D;
using engine::RaycastHit2D;
using engine::Vec2;

namespace {

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, RaycastReportsTheFirstHit) {
    // Created before the nearer box, so an answer in creation order would be the wrong one.
    Box("far", {8, 0});
    auto* near = Box("near", {5, 0});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 10);  // the direction need not be a unit vector
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    // The near face is at 5 - 0.5 = 4.5. Distance counts in world units although the direction has
    // length 2, and the fraction is 4.5 / 10 of the ray's length.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    EXPECT_NEAR(hit.fraction, 0.45f, 1e-4);

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4)) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10)) << "no direction";
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0})) << "the other way, however far";
}

TEST_F(QueryTest, RaysStartingInsideAColliderHitItAtDistanceZeroUnlessSwitchedOff) {
    auto* inside = Box("inside", {0, 0}, {2, 2});
    auto* beyond = Box("beyond", {5, 0});
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10);
    EXPECT_EQ(hit.collider, inside);
    EXPECT_EQ(hit.distance, 0);
    // A static switch; the fixture sets it back after the test.
    Physics2D::queriesStartInColliders = false;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, beyond);
}

TEST_F(QueryTest, BoxCastSkipsTheEnemyLayerWhenMaskedOutAndHitsItOtherwise) {
    Box("ground", {0, -0.5f}, {20, 1}, Layer::Ground);
    auto* enemy = Box("enemy", {0, 0.5f}, {1, 1}, Layer::Enemy);
    LayerMask groundOnly = LayerMask::Of(Layer::Ground);
    LayerMask groundAndEnemies = groundOnly.value | LayerMask::Of(Layer::Enemy).value;

    RaycastHit2D past = Physics2D::BoxCast({0, 3}, {0.1f, 0.1f}, 0, {0, -1}, 5, groundOnly);
    ASSERT_TRUE(past);
    EXPECT_EQ(past.collider->gameObject()->name(), "ground");
    // From the cast box's lower side at 3 - 0.05 = 2.95 down to the ground's top at 0. The enemy's
    // top at 1 leaves 1.95, hence the miss with a reach of 1.5 further down.
    EXPECT_NEAR(past.distance, 2.95f, 0.02f);

    RaycastHit2D onto = Physics2D::BoxCast({0, 3}, {0.1f, 0.1f}, 0, {0, -1}, 5, groundAndEnemies);
    ASSERT_TRUE(onto);
    EXPECT_EQ(onto.collider, enemy);
    EXPECT_NEAR(onto.distance, 1.95f, 0.02f);
    EXPECT_NEAR(onto.fraction, 1.95f / 5, 0.005f);
    EXPECT_NEAR(onto.normal.y, 1, 1e-3) << "facing the caster";
    EXPECT_NEAR(onto.point.y, 1, 0.02f);
    // Where the cast box's centre has got to, as against point, which lies on the surface hit.
    EXPECT_NEAR(onto.centroid.y, 3 - onto.distance, 1e-4);

    EXPECT_FALSE(Physics2D::BoxCast({0, 3}, {0.1f, 0.1f}, 0, {0, -1}, 1.5f, groundAndEnemies)) << "too short";
}

TEST_F(QueryTest, TheGroundProbeHitsWhileStandingAndMissesInTheAir) {
    // The running model's probe: a 0.1 x 0.1 box from the feet, 0.15 down.
    Box("ground", {0, -0.5f}, {20, 1}, Layer::Ground);
    LayerMask ground = LayerMask::Of(Layer::Ground);
    for (float feet : {0.f, 0.05f, 0.1f, -0.02f}) {
        SCOPED_TRACE(feet);
        // The probe's underside starts at feet - 0.05 and ends at feet - 0.2: feet at 0.1 still
        // reach the ground, feet at 0.25 stop 0.05 above it. At 0 and below, the probe overlaps
        // the ground from the start.
        RaycastHit2D hit = Physics2D::BoxCast({0, feet}, {0.1f, 0.1f}, 0, {0, -1}, 0.15f, ground);
        EXPECT_TRUE(hit);
        if (feet <= 0) {
            EXPECT_EQ(hit.distance, 0) << "starts touching";
        }
    }
    EXPECT_FALSE(Physics2D::BoxCast({0, 0.25f}, {0.1f, 0.1f}, 0, {0, -1}, 0.15f, ground));
}

TEST_F(QueryTest, OverlapsTestTheRealShapeNotItsBox) {
    auto* box = Box("box", {0, 0});
    // The circle's bounding box covers the box's corner; the circle itself does not.
    EXPECT_EQ(Physics2D::OverlapCircle({1, 1}, 0.65f), nullptr);
    // The corner (0.5, 0.5) is 0.707 from (1, 1), between the radii 0.65 and 0.75.
    EXPECT_EQ(Physics2D::OverlapCircle({1, 1}, 0.75f), box);
    // A box turned 45 degrees reaches a corner further out than its unturned self.
    EXPECT_EQ(Physics2D::OverlapBox({1.2f, 0}, {1, 1}, 0), nullptr);
    // Half the diagonal is 0.707, so the turned box reaches x = 0.493, just past the other's side
    // at 0.5; unturned it ends at 0.7.
    EXPECT_EQ(Physics2D::OverlapBox({1.2f, 0}, {1, 1}, 45), box);
}

struct TriggerCase {
    const char* query;
    // A plain function pointer, which works because the lambdas capture nothing.
    Collider2D* (*run)();
};

TEST_F(QueryTest, TriggersAreHitOnlyWhenQueriesHitTriggers) {
    auto* trigger = Box("trigger", {0, 0}, {1, 1}, 0, true);
    const std::array<TriggerCase, 4> cases = {{
        {"Raycast", [] { return Physics2D::Raycast({-3, 0}, {1, 0}).collider; }},
        {"BoxCast", [] { return Physics2D::BoxCast({-3, 0}, {0.5f, 0.5f}, 0, {1, 0}).collider; }},
        {"OverlapCircle", [] { return Physics2D::OverlapCircle({0, 0}, 0.1f); }},
        {"OverlapBox", [] { return Physics2D::OverlapBox({0, 0}, {0.2f, 0.2f}, 0); }},
    }};
    for (const TriggerCase& c : cases) {
        SCOPED_TRACE(c.query);
        // Set anew in each round, because the previous round left it off.
        Physics2D::queriesHitTriggers = true;
        EXPECT_EQ(c.run(), trigger);
        Physics2D::queriesHitTriggers = false;
        EXPECT_EQ(c.run(), nullptr);
    }
}

TEST_F(QueryTest, OverlapBuffersTruncateSafely) {
    for (const char* name : {"b0", "b1", "b2", "b3", "b4"}) Box(name, {0, 0});
    // A marker value that this test only compares and never dereferences; it shows whether the
    // fourth slot was written.
    Collider2D* sentinel = reinterpret_cast<Collider2D*>(uintptr_t{0x1234});
    std::array<Collider2D*, 4> buffer;
    buffer.fill(sentinel);
    // Five boxes match but the span holds three, so the count is what was written, not what was
    // there to find.
    int count = Physics2D::OverlapCircleNonAlloc({0, 0}, 1, std::span(buffer).first(3));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(buffer[3], sentinel) << "nothing written past the span";
    EXPECT_NE(buffer[0], buffer[1]);
    EXPECT_NE(buffer[1], buffer[2]);
    EXPECT_NE(buffer[0], buffer[2]);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 1, std::span<Collider2D*>()), 0);
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({0, 0}, {3, 3}, 0, std::span(buffer).first(2)), 2);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1).size(), 5u);
}

TEST_F(QueryTest, RaycastAllGivesEachColliderOnceNearestFirstAndNonAllocKeepsTheNearest) {
    // Created out of order, so the expected sequence has to come from sorting by distance.
    Box("c", {6, 0});
    Box("a", {2, 0});
    GameObject* wall = GameObject::Create("b");  // an edge is two chains in Box2D: still one hit
    wall->transform().SetPosition({4, 0});
    wall->AddComponent<engine::EdgeCollider2D>()->SetPoints({{0, -1}, {0, 1}});
    Box("d", {8, 0});

    std::vector<RaycastHit2D> all = Physics2D::RaycastAll({0, 0}, {1, 0}, 20);
    std::vector<std::string> names;
    for (const auto& h : all) names.push_back(h.collider->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));

    // Cleared at the start, since the last check relies on the third slot still being an empty
    // hit.
    std::array<RaycastHit2D, 3> buffer{};
    int count = Physics2D::RaycastNonAlloc({0, 0}, {1, 0}, std::span(buffer).first(2), 20);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(buffer[0].collider->gameObject()->name(), "a");
    EXPECT_EQ(buffer[1].collider->gameObject()->name(), "b");
    EXPECT_NEAR(buffer[1].distance, 4, 1e-3);
    EXPECT_FALSE(buffer[2]) << "nothing written past the span";
}

TEST_F(QueryTest, QueriesSeeATransformMovedSinceTheLastStep) {
    auto* box = Box("box", {0, 0});
    Step();
    box->transform().SetPosition({10, 0});
    // No step lies between the move and the query, so the query itself must bring the collider to
    // its new place.
    EXPECT_EQ(Physics2D::OverlapCircle({10, 0}, 0.1f), box);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr);
}

// Queries bring only the colliders and bodies that moved since the last sync in line; whatever moved, and in
// whatever order, they find what a pass over every collider would have found, in the same order.
TEST_F(QueryTest, QueriesSeeEveryKindOfMoveWhateverTheOrderOfTheMoves) {
    struct Case {
        const char* name;
        bool reversed;  // the moves made in the opposite order
    };
    // Holds names rather than pointers, because the world is reset between the passes.
    std::vector<std::vector<std::string>> found;
    for (const Case& c : {Case{"in order", false}, Case{"reversed", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<Collider2D*> boxes;
        for (int i = 0; i < 12; ++i) boxes.push_back(Box("box" + std::to_string(i), {static_cast<float>(3 * i), 0}));
        Body(boxes[1], engine::RigidbodyType2D::Kinematic);
        Body(boxes[2], engine::RigidbodyType2D::Dynamic)->SetGravityScale(0);
        GameObject* carrier = GameObject::Create("carrier");
        // Box3 keeps its world place of 9 under a carrier at the origin, so moving the carrier to
        // 92.5 puts it at 101.5, the same 100 + 0.5 * 3 that the other boxes follow.
        boxes[3]->transform().SetParent(&carrier->transform());
        Step();
        auto move = [&](size_t i) {
            if (i == 3) carrier->transform().SetPosition({92.5f, 50});  // carries box3 (9 to its right) along
            else boxes[i]->transform().SetPosition({100 + 0.5f * static_cast<float>(i), 50});
        };
        for (size_t k = 0; k < boxes.size(); ++k) move(c.reversed ? boxes.size() - 1 - k : k);
        boxes[5]->gameObject()->SetActive(false);  // moved, then gone before any query
        std::vector<std::string> names;
        // The moved boxes stand at x from 100 to 105.5, all within 6 of 102; without box5 eleven
        // are left.
        for (Collider2D* hit : Physics2D::OverlapCircleAll({102, 50}, 6)) names.push_back(hit->gameObject()->name());
        EXPECT_EQ(names.size(), 11u);
        EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 1), nullptr) << "nothing left where they stood";
        boxes[7]->transform().SetPosition({-20, 0});  // a move after the first query is seen too
        EXPECT_EQ(Physics2D::OverlapCircle({-20, 0}, 0.1f), boxes[7]);
        found.push_back(names);
        engine::World::Get().Reset();
    }
    // Vector equality compares the order of the hits too.
    EXPECT_EQ(found[0], found[1]);
}

// Shapes of every kind on a sparse layer (a box, a trigger, a tilted box, a circle, an edge, a falling body and a
// disabled box) beside a crowd of small boxes on another layer, for comparing the sparse-layer answers of
// OverlapBoxAny and RaycastAny with the broad phase's.
class SparseLayerTest : public QueryTest {
protected:
    static constexpr int kSparse = 3, kCrowded = 4;

    void SetUp() override {
        QueryTest::SetUp();
        Box("solid", {0, 0}, {1, 1}, kSparse);
        Box("trigger", {4, 0}, {1, 2}, kSparse, true);
        Box("tilted", {8, 1}, {2, 0.5f}, kSparse)->transform().SetRotation(30);
        auto* round = GameObject::Create("round");
        round->layer = kSparse;
        round->transform().SetPosition({-4, 2});
        round->AddComponent<engine::CircleCollider2D>()->SetRadius(0.75f);
        auto* edge = GameObject::Create("edge");
        edge->layer = kSparse;
        edge->AddComponent<engine::EdgeCollider2D>()->SetPoints({{-6, -2}, {-3, 3}});
        Body(Box("falling", {2, 4}, {1, 1}, kSparse), engine::RigidbodyType2D::Dynamic);
        // On the sparse layer but out of the simulation, which testing the colliders one by one
        // has to respect.
        Box("disabled", {-2, -2}, {1, 1}, kSparse)->SetEnabled(false);
        // Forty boxes from x = -6 to 9.6 in a band from y = -1 to -0.4, so the crowd runs through
        // some of the sparse shapes.
        for (int i = 0; i < 40; ++i)
            Box("crowd" + std::to_string(i),
                {-6 + 0.4f * static_cast<float>(i), -1 + 0.1f * static_cast<float>(i % 7)}, {0.3f, 0.3f}, kCrowded);
        // Lets the falling body leave its starting place, so that the comparison includes one that
        // physics has moved.
        Step(3);
    }
};

// OverlapBoxAny answers as OverlapBox does, whether it tests the sparse layer's colliders one by one or goes
// through the broad phase for the crowded one: a grid of query boxes, straight and turned.
TEST_F(SparseLayerTest, OverlapBoxAnyAgreesWithOverlapBox) {

    for (bool triggers : {true, false}) {
        Physics2D::queriesHitTriggers = triggers;
        for (LayerMask mask : {LayerMask::Of(kSparse), LayerMask::Of(kCrowded),
                               LayerMask(static_cast<uint32_t>((1u << kSparse) | (1u << kCrowded)))}) {
            int hits = 0;
            for (float x = -7; x <= 10; x += 0.5f)
                for (float y = -3; y <= 5; y += 0.5f)
                    for (float angle : {0.f, 45.f}) {
                        // Per mask, 35 * 17 places and 2 angles give 1190 queries; the assertion
                        // stops at the first disagreement.
                        bool expected = Physics2D::OverlapBox({x, y}, {0.6f, 0.4f}, angle, mask) != nullptr;
                        ASSERT_EQ(Physics2D::OverlapBoxAny({x, y}, {0.6f, 0.4f}, angle, mask), expected)
                            << "at " << x << ", " << y << " turned " << angle << ", mask " << mask.value
                            << (triggers ? ", triggers hit" : "");
                        hits += expected;
                    }
            // Agreement alone would also hold if both queries always said no.
            EXPECT_GT(hits, 10) << "the grid meets the shapes";
        }
    }
}

TEST_F(QueryTest, OverlapBoxAnyFollowsAColliderOntoAnotherLayer) {
    auto* box = Box("box", {0, 0}, {1, 1}, 2);
    Step();
    EXPECT_TRUE(Physics2D::OverlapBoxAny({0, 0}, {0.5f, 0.5f}, 0, LayerMask::Of(2)));
    box->gameObject()->layer = 5;
    // Leaving the old layer needs no step; the new layer is asked only after one.
    EXPECT_FALSE(Physics2D::OverlapBoxAny({0, 0}, {0.5f, 0.5f}, 0, LayerMask::Of(2))) << "it left at once";
    Step();
    EXPECT_TRUE(Physics2D::OverlapBoxAny({0, 0}, {0.5f, 0.5f}, 0, LayerMask::Of(5))) << "listed on its new layer";
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics2D::OverlapBoxAny({0, 0}, {0.5f, 0.5f}, 0, LayerMask::Of(5))) << "out of the simulation";
}

// RaycastAny answers as Raycast does: rays from a grid of origins in eight directions and three lengths, some
// starting inside a collider, with and without rays starting inside counting.
TEST_F(SparseLayerTest, RaycastAnyAgreesWithRaycast) {

    for (bool startInside : {true, false}) {
        Physics2D::queriesStartInColliders = startInside;
        for (LayerMask mask : {LayerMask::Of(kSparse), LayerMask::Of(kCrowded)}) {
            int hits = 0, misses = 0;
            for (float x = -7; x <= 10; x += 1.5f)
                for (float y = -3; y <= 4; y += 1)
                    for (int d = 0; d < 8; ++d)
                        for (float length : {0.f, 3.f, Physics2D::Infinity}) {
                            // Directions are 45 degrees apart, and the lengths include both
                            // extremes, 0 and Infinity.
                            float a = static_cast<float>(d) * engine::Mathf::PI / 4;
                            Vec2 direction{std::cos(a), std::sin(a)};
                            bool expected = static_cast<bool>(Physics2D::Raycast({x, y}, direction, length, mask));
                            ASSERT_EQ(Physics2D::RaycastAny({x, y}, direction, length, mask), expected)
                                << "from " << x << ", " << y << " towards " << direction.x << ", " << direction.y
                                << " for " << length << ", mask " << mask.value;
                            (expected ? hits : misses) += 1;
                        }
            // Both outcomes have to occur often, or one constant answer could pass.
            EXPECT_GT(hits, 20);
            EXPECT_GT(misses, 20);
        }
    }
    EXPECT_FALSE(Physics2D::RaycastAny({0, 0}, {0, 0}, 10, LayerMask::Of(kSparse))) << "no direction, no hit";
}

}  // namespace
