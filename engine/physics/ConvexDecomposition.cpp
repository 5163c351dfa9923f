/*
 * Splits a simple polygon into convex pieces of at most `maxCorners` corners. The outline is
 * cleaned and turned counter-clockwise, since the ear and convexity tests read a positive cross
 * product as a left turn; it is then cut into triangles by ear clipping, and neighbours are merged
 * greedily while the union stays convex and small enough. Pieces hold indices into the cleaned
 * outline, so shared edges are matched exactly rather than by distance. On failure the result is
 * empty.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kWeld = 1e-4f;       // corners closer than this are one corner
constexpr float kCollinear = 1e-6f;  // |cross| below this (relative to edge lengths) is a straight corner

// Twice the signed area of triangle o, a, b, positive for a left turn: (0, 0), (1, 0), (1, 1)
// gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool IsStraight(Vec2 prev, Vec2 at, Vec2 next) {
    // Scaling by the edge lengths makes the test depend on the angle, not the size; a spike that
    // folds straight back also counts as straight.
    float scale = (at - prev).Length() * (next - at).Length();
    return std::fabs(Cross(prev, at, next)) <= kCollinear * std::max(scale, 1e-12f);
}

float SignedArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

// Drops repeated and straight corners (repeatedly, since each removal can straighten a neighbour).
std::vector<Vec2> Clean(std::span<const Vec2> polygon) {
    std::vector<Vec2> p;
    // Compares with the last corner kept; the loop below does the same across the seam, so an
    // outline that repeats its first corner at the end loses the copy.
    for (Vec2 v : polygon)
        if (p.empty() || (v - p.back()).Length() > kWeld) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).Length() <= kWeld) p.pop_back();
    for (bool changed = true; changed && p.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t n = p.size();
            if (IsStraight(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) {
                // The next corner moves into slot i and is skipped in this pass; `changed` brings
                // another. A flat outline shrinks to two corners, which the caller rejects.
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return p;
}

bool IsConvex(const std::vector<Vec2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) < 0) return false;
    return true;
}

bool InTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, q) >= 0 && Cross(b, c, q) >= 0 && Cross(c, a, q) >= 0;
}

using Piece = std::vector<size_t>;  // corner indices, counter-clockwise

bool IsEar(const std::vector<Vec2>& p, const std::vector<size_t>& ring, size_t k) {
    size_t n = ring.size();
    Vec2 a = p[ring[(k + n - 1) % n]], b = p[ring[k]], c = p[ring[(k + 1) % n]];
    if (Cross(a, b, c) <= 0) return false;
    for (size_t j = 0; j < n; ++j) {
        if (j == k || j == (k + 1) % n || j == (k + n - 1) % n) continue;
        Vec2 q = p[ring[j]];
        // A different index at the same position, as where an outline touches itself, would count
        // as inside and block the ear.
        if (q == a || q == b || q == c) continue;
        if (InTriangle(q, a, b, c)) return false;
    }
    return true;
}

bool Triangulate(const std::vector<Vec2>& p, std::vector<Piece>& out) {
    std::vector<size_t> ring(p.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = i;
    while (ring.size() > 3) {
        size_t n = ring.size(), ear = n;
        for (size_t k = 0; k < n && ear == n; ++k)
            if (IsEar(p, ring, k)) ear = k;
        if (ear == n) return false;  // crosses itself
        out.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    // The last three corners form a triangle without a test; 5 corners give two ears and this one,
    // n - 2 in all.
    out.push_back(ring);
    return true;
}

// Index of the edge a->b in piece (its position of a), or -1.
int FindEdge(const Piece& piece, size_t a, size_t b) {
    for (size_t i = 0; i < piece.size(); ++i)
        if (piece[i] == a && piece[(i + 1) % piece.size()] == b) return static_cast<int>(i);
    return -1;
}

// The union of two pieces sharing edge a->b (in `first`), b->a (in `second`), without straight corners.
Piece Merge(const Piece& first, int at, const Piece& second, int back, const std::vector<Vec2>& p) {
    Piece merged;
    size_t n1 = first.size(), n2 = second.size();
    // For {0, 1, 2} and {0, 2, 3} the shared edge is 2->0: `at` is 2 and `back` is 0, so this
    // gives 0, 1, 2 and the next loop adds 3.
    for (size_t i = 0; i < n1; ++i)
        merged.push_back(first[(static_cast<size_t>(at) + 1 + i) % n1]);  // b .. a
    for (size_t i = 2; i < n2; ++i)
        merged.push_back(second[(static_cast<size_t>(back) + i) % n2]);  // after a .. before b
    for (size_t i = 0; i < merged.size() && merged.size() > 3;) {
        size_t n = merged.size();
        if (IsStraight(p[merged[(i + n - 1) % n]], p[merged[i]], p[merged[(i + 1) % n]]))
            merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
    return merged;
}

bool PieceIsConvex(const Piece& piece, const std::vector<Vec2>& p) {
    for (size_t i = 0, n = piece.size(); i < n; ++i)
        if (Cross(p[piece[(i + n - 1) % n]], p[piece[i]], p[piece[(i + 1) % n]]) < 0) return false;
    return true;
}

bool TryMergeOnce(std::vector<Piece>& pieces, const std::vector<Vec2>& p, size_t maxCorners) {
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            for (size_t e = 0; e < pieces[i].size(); ++e) {
                // Both pieces run counter-clockwise, so the shared edge appears reversed in the
                // other.
                size_t a = pieces[i][e], b = pieces[i][(e + 1) % pieces[i].size()];
                int back = FindEdge(pieces[j], b, a);
                if (back < 0) continue;
                Piece merged = Merge(pieces[i], static_cast<int>(e), pieces[j], back, p);
                if (merged.size() > maxCorners || !PieceIsConvex(merged, p)) continue;
                pieces[i] = std::move(merged);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                // Indices are stale after the erase, so the caller starts over; each merge leaves
                // one piece fewer, so that ends.
                return true;
            }
    return false;
}
}  // namespace

bool DecomposeConvex(std::span<const Vec2> polygon, int maxCorners, std::vector<std::vector<Vec2>>& pieces) {
    pieces.clear();
    std::vector<Vec2> p = Clean(polygon);
    if (p.size() < 3 || maxCorners < 3) return false;
    float area = SignedArea(p);
    if (std::fabs(area) <= kWeld * kWeld) return false;
    if (area < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p) && p.size() <= static_cast<size_t>(maxCorners)) {
        pieces.push_back(std::move(p));
        return true;
    }
    std::vector<Piece> parts;
    if (!Triangulate(p, parts)) return false;
    while (TryMergeOnce(parts, p, static_cast<size_t>(maxCorners))) {}
    for (const Piece& part : parts) {
        std::vector<Vec2>& out = pieces.emplace_back();
        for (size_t i : part) out.push_back(p[i]);
    }
    return true;
}

}  // namespace engine
