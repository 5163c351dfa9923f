/*
 * Checks that DecomposeConvex cuts a simple polygon into convex counter-clockwise pieces of three
 * to eight corners and refuses input without area or with crossing sides. The helpers judge the
 * pieces by turn direction and signed area instead of expecting one particular cut, so another
 * valid cut passes as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/ConvexDecomposition.h"

using engine::DecomposeConvex;
using engine::Vec2;
using Polygon = std::vector<Vec2>;

namespace {

// Shoelace sum, positive for counter-clockwise corners and negative for clockwise ones: the unit
// square gives 0.5 * (0 + 1 + 1 + 0) = 1.
float Area(const Polygon& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

bool ConvexCounterClockwise(const Polygon& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
        // The cross product of the two sides is negative at a right turn; the small margin lets
        // straight corners with rounding error pass.
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-6f) return false;
    }
    return true;
}

Polygon Circle(int corners, float radius) {
    Polygon p;
    for (int i = 0; i < corners; ++i) {
        float a = 2 * engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(corners);
        p.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return p;
}

struct Case {
    const char* name;
    Polygon polygon;
    // A lower bound only: each of the comb's four teeth needs its own piece, and two pieces of 8
    // corners sharing a cut reach at most 14 of the 20-gon's corners, so it needs three.
    size_t minPieces;
};

TEST(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverThePolygon) {
    Polygon l = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
    Polygon clockwiseL(l.rbegin(), l.rend());
    Polygon comb = {{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {5, 1}, {5, 3}, {4, 3},
                    {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    Polygon square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Case& c : {Case{"square", square, 1}, Case{"L", l, 2}, Case{"clockwise L", clockwiseL, 2},
                          Case{"comb", comb, 4}, Case{"20-gon", Circle(20, 2), 3},
                          Case{"square with straight and repeated corners",
                               {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1}}) {
        SCOPED_TRACE(c.name);
        std::vector<Polygon> pieces;
        ASSERT_TRUE(DecomposeConvex(c.polygon, 8, pieces));
        EXPECT_GE(pieces.size(), c.minPieces);
        float total = 0;
        for (const Polygon& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(ConvexCounterClockwise(piece));
            total += Area(piece);
        }
        // A gap would lower the sum and an overlap raise it; the absolute value serves the
        // clockwise L, whose own area is -7.
        EXPECT_NEAR(total, std::fabs(Area(c.polygon)), 1e-3f);
    }
}

TEST(ConvexDecompositionTest, RefusesPolygonsWithoutAreaOrThatCrossThemselves) {
    // Starts filled to show that a refusal empties the output too.
    std::vector<Polygon> pieces{{{9, 9}}};
    for (const Polygon& bad : {Polygon{}, Polygon{{0, 0}, {1, 1}}, Polygon{{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                               Polygon{{0, 0}, {2, 2}, {2, 0}, {0, 2}}}) {
        EXPECT_FALSE(DecomposeConvex(bad, 8, pieces));
        EXPECT_TRUE(pieces.empty());
    }
}

}  // namespace
