/*
 * Builds triangle batches from small skeletons and checks them by measurement: covered area per
 * shade, the lowest point of the rim, vertex colours and index ranges. Skeletons come from JSON
 * parsed in memory, get their world transforms and then go through SkeletonGeometry into a
 * DrawBatch. The transforms have to be brought up to date before a build, because the shapes are
 * laid out from them. One batch is reused within a test, so later builds also show that old
 * contents are replaced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/anim/SkeletonGeometry.h"
#include "engine/anim/SkeletonLoader.h"

using namespace engine;
using namespace engine::anim;

namespace {

// One grey half-unit square on a bone; the art style's defaults (outline 0.04, 45 %, rim 130 % and 20 %).
const char* kSquare = R"({ "bones": [ { "name": "root" }, { "name": "b", "parent": "root" } ],
  "slots": [ { "name": "s", "bone": "b", "attachment": "sq",
               "attachments": { "sq": { "type": "rectangle", "width": 0.5, "height": 0.5, "color": "#808080" } } } ] })";

class GeometryTest : public ::testing::Test {
protected:
    // Must stay above skeleton: members are initialised in declaration order and the skeleton is
    // constructed from this pointer.
    std::shared_ptr<const SkeletonData> data = SkeletonLoader::Parse(kSquare, "square.json").data;
    Skeleton skeleton{data};
    SkeletonGeometry geometry;
    DrawBatch batch;
    // The square's #808080 as floats. The helpers recognise shades by their ratio to its red
    // channel; the rim's 1.3 * 0.502 = 0.653 stays below 1, so clamping cannot distort that ratio.
    Color fill = Color{128.f / 255, 128.f / 255, 128.f / 255, 1};

    void Build(const Affine& root = {}) {
        skeleton.UpdateWorldTransform(root);
        geometry.Build(skeleton, batch);
    }
    // Covered area per colour (triangles of one colour never overlap each other here).
    std::map<float, float> AreaByShade() const {
        std::map<float, float> out;
        for (size_t i = 0; i < batch.indices.size(); i += 3) {
            const ShapeVertex& a = batch.vertices[static_cast<size_t>(batch.indices[i])];
            const ShapeVertex& b = batch.vertices[static_cast<size_t>(batch.indices[i + 1])];
            const ShapeVertex& c = batch.vertices[static_cast<size_t>(batch.indices[i + 2])];
            // Half the cross product of two sides. The absolute value makes winding irrelevant, so
            // mirrored shapes add up too.
            float area = 0.5f * std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                          (b.position.y - a.position.y) * (c.position.x - a.position.x));
            // Rounding the ratio to two decimals keeps float noise from splitting one shade over
            // two keys: an outline red of 0.2259 over 0.502 becomes 0.45.
            out[std::round(a.color.r / fill.r * 100.f) / 100.f] += area;
        }
        return out;
    }
    // The lowest point of the rim's triangles.
    float RimBottom() const {
        // Stays at 1e9 when no vertex has the rim's shade, so a missing rim fails the comparison.
        float lowest = 1e9f;
        for (int index : batch.indices) {
            const ShapeVertex& v = batch.vertices[static_cast<size_t>(index)];
            if (std::fabs(v.color.r - fill.r * 1.3f) < 1e-3f) lowest = std::min(lowest, v.position.y);
        }
        return lowest;
    }
};

TEST_F(GeometryTest, OutlineSitsOutsideTheFillAndTheRimOnTheTop) {
    Build();
    auto areas = AreaByShade();
    // Counted before the lookups below, since operator[] would itself add a missing shade with
    // area 0.
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_NEAR(areas[1.f], 0.25f, 1e-5f);                      // fill
    // The side grows by 0.04 at both ends to 0.58, which leaves 0.3364 - 0.25 = 0.0864 for the
    // ring.
    EXPECT_NEAR(areas[0.45f], 0.58f * 0.58f - 0.25f, 1e-4f);   // a 0.04 ring all round
    EXPECT_NEAR(areas[1.3f], 0.5f * 0.1f, 1e-4f);              // 20 % of the side, along the top
    EXPECT_NEAR(RimBottom(), 0.25f - 0.1f, 1e-5f);
    for (const ShapeVertex& v : batch.vertices) EXPECT_FLOAT_EQ(v.color.a, 1.f);
    for (int index : batch.indices) EXPECT_LT(static_cast<size_t>(index), batch.vertices.size());
}

TEST_F(GeometryTest, MirroredOrTurnedBonesKeepTheOutlineOutsideAndTheRimUp) {
    skeleton.flipX = true;
    skeleton.FindBone("b")->local.rotation = 180;  // upside down: the rim moves to the other side
    Build(Affine::TRS({3, 1}, 0, {1, 1}));
    auto areas = AreaByShade();
    EXPECT_NEAR(areas[0.45f], 0.58f * 0.58f - 0.25f, 1e-4f);
    EXPECT_NEAR(areas[1.3f], 0.05f, 1e-4f);
    // The root lifts the centre to y = 1, so the top edge is at 1.25 and the rim ends at 1.15,
    // although the bone itself is upside down.
    EXPECT_NEAR(RimBottom(), 1.25f - 0.1f, 1e-4f);
}

TEST_F(GeometryTest, ScaleGrowsTheShapeButNotTheOutline) {
    Build(Affine::TRS({}, 0, {2, 2}));
    auto areas = AreaByShade();
    EXPECT_NEAR(areas[1.f], 1.f, 1e-4f);
    // The side doubles to 1 while the outline keeps its 0.04, giving 1.1664 - 1 = 0.1664; a scaled
    // outline would give 1.16 * 1.16 - 1 instead.
    EXPECT_NEAR(areas[0.45f], 1.08f * 1.08f - 1.f, 1e-4f);
    // Unlike the outline, the rim's depth follows the scale: 20 % of the side is now 0.2.
    EXPECT_NEAR(areas[1.3f], 1.f * 0.2f, 1e-4f);
}

TEST_F(GeometryTest, SkeletonColourAlphaAndFlashTintEveryVertex) {
    skeleton.color = {1, 1, 1, 0.5f};
    Build();
    for (const ShapeVertex& v : batch.vertices) EXPECT_FLOAT_EQ(v.color.a, 0.5f);
    skeleton.flash = 1;
    Build();
    float brightest = 0;
    for (const ShapeVertex& v : batch.vertices) brightest = std::max(brightest, v.color.g);
    EXPECT_FLOAT_EQ(brightest, 1.f);
    skeleton.color.a = 0;  // fully transparent: nothing to draw
    Build();
    EXPECT_TRUE(batch.indices.empty());
    // Opaque again, so that the empty batch below can only come from the slot having no
    // attachment.
    skeleton.color.a = 1;
    skeleton.FindSlot("s")->attachment = -1;
    Build();
    EXPECT_TRUE(batch.vertices.empty());
}

TEST_F(GeometryTest, ShapesWithoutOutlineOrRimDrawOnlyTheFill) {
    auto plain = SkeletonLoader::Parse(R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r", "attachment": "c",
        "attachments": { "c": { "type": "circle", "radius": 0.5, "outline": false, "rim": false } } } ] })", "plain.json");
    ASSERT_TRUE(plain.data) << plain.error;
    Skeleton s(plain.data);
    geometry.Build(s, batch);
    // Exact counts: the contour and its triangles go in once, with no extra vertices for a ring or
    // a rim.
    EXPECT_EQ(batch.vertices.size(), s.Slots()[0].Attachment()->contour.size());
    EXPECT_EQ(batch.indices.size(), s.Slots()[0].Attachment()->triangles.size());
}

// The canvas fills each part from its edges: they must be the part's triangles' own edges, each as its triangle
// runs, less those met both ways round, and the parts must hold every triangle once, in order. A concave outline
// (notches fold its ring) with a rim, straight and mirrored, and the plain square.
TEST_F(GeometryTest, EveryPartCarriesTheEdgesRoundItsTriangles) {
    auto notched = SkeletonLoader::Parse(R"({ "bones": [ { "name": "r" }, { "name": "b", "parent": "r", "rotation": 20 } ],
        "slots": [ { "name": "s", "bone": "b", "attachment": "p", "attachments": { "p": { "type": "polygon",
          "vertices": [-0.5, -0.3, 0.5, -0.3, 0.5, 0.4, 0.2, 0.4, 0.19, 0.05, 0.0, 0.42, -0.2, 0.05, -0.21, 0.4, -0.5, 0.4] } } },
          { "name": "t", "bone": "r", "attachment": "q", "attachments": { "q": { "type": "rectangle", "width": 0.3, "height": 0.2 } } } ] })",
                                          "notched.json");
    ASSERT_TRUE(notched.data) << notched.error;
    Skeleton rig(notched.data);
    for (const auto& [skel, flip] : {std::pair{&skeleton, false}, {&skeleton, true}, {&rig, false}, {&rig, true}}) {
        skel->flipX = flip;
        skel->UpdateWorldTransform(Affine::TRS({1, 2}, 10, {1.5f, 1.5f}));
        geometry.Build(*skel, batch);
        int next = 0;
        ASSERT_FALSE(batch.parts.empty());
        for (const DrawPart& part : batch.parts) {
            // Parts follow each other without gap or overlap; with the check after the loop this
            // covers the whole index list.
            EXPECT_EQ(part.firstIndex, next);
            next = part.firstIndex + part.indexCount;
            // For triangles 0-1-2 and 0-2-3 the shared side is met as 2-0 and as 0-2 and cancels
            // to 0, which leaves the four outer edges.
            std::map<std::pair<int, int>, int> net;  // +1 per edge met as (lower, higher), -1 the other way
            for (int k = part.firstIndex; k < next; k += 3)
                for (int i = 0; i < 3; ++i) {
                    int a = batch.indices[static_cast<size_t>(k + i)], b = batch.indices[static_cast<size_t>(k + (i + 1) % 3)];
                    net[{std::min(a, b), std::max(a, b)}] += a < b ? 1 : -1;
                    EXPECT_TRUE(batch.vertices[static_cast<size_t>(a)].color == part.color);
                }
            // Edges are stored as pairs of vertex indices. Taking each off with its direction must
            // bring every count to 0, so a missing, extra or reversed edge shows up as a
            // remainder.
            for (int e = part.firstEdge; e < part.firstEdge + part.edgeCount; e += 2) {
                int a = batch.edges[static_cast<size_t>(e)], b = batch.edges[static_cast<size_t>(e + 1)];
                net[{std::min(a, b), std::max(a, b)}] -= a < b ? 1 : -1;
            }
            for (auto [edge, left] : net) EXPECT_EQ(left, 0) << "edge " << edge.first << "-" << edge.second;
        }
        EXPECT_EQ(static_cast<size_t>(next), batch.indices.size());
    }
}

}  // namespace
