/*
 * Converts outlines into horizontal runs of pixels, filling wherever the winding number is not
 * zero. Fill and FillEdges gather edges into _edges for Scan, which walks the rows and keeps the
 * edges crossing each one in _active; FillTriangle does the same with small local arrays. Both
 * paths hand a row's crossings to Emit, which appends spans to the caller's list without clearing
 * it. A pixel counts as covered when its centre is inside, and a span's end is exclusive.
 */
#include "engine/render/SpanFiller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
// std::ceil is a library call on baseline x86-64; spans need it twice per row.
int CeilToInt(float v) {
    // The cast drops the fraction towards zero, so only positive fractions need the extra step:
    // 2.3 goes to 2 and then 3, while -2.3 is already right at -2.
    int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v ? 1 : 0);
}
}  // namespace

void SpanFiller::AddEdge(Vec2 a, Vec2 b) {
    // A level edge has no single crossing with a row, and its slope would divide by zero.
    if (a.y == b.y) return;
    Vec2 lo = a.y < b.y ? a : b, hi = a.y < b.y ? b : a;
    // Stored from top to bottom for the scan, with the original direction kept as +1 or -1 for the
    // winding count.
    _edges.push_back({lo.y, hi.y, lo.x, (hi.x - lo.x) / (hi.y - lo.y), b.y > a.y ? 1 : -1});
}

// Each entry of ends is one past the last point of a contour: {4, 8} means two rings of four
// points, each closed back to its own first point.
void SpanFiller::Fill(std::span<const Vec2> pts, std::span<const int> ends, const Rect& clip, std::vector<Span>& out) {
    if (pts.size() < 3) return;
    _edges.clear();
    int begin = 0;
    for (int end : ends) {
        for (int i = begin; i < end; ++i) AddEdge(pts[i], pts[i + 1 < end ? i + 1 : begin]);
        begin = end;
    }
    Scan(clip, out);
}

void SpanFiller::FillEdges(std::span<const Vec2> pts, std::span<const int> edges, const Rect& clip, std::vector<Span>& out,
                           int* deepest) {
    if (deepest) *deepest = 0;
    _edges.clear();
    // Takes the indices in pairs; a leftover single one is ignored.
    for (size_t k = 0; k + 1 < edges.size(); k += 2) {
        auto a = static_cast<size_t>(edges[k]), b = static_cast<size_t>(edges[k + 1]);
        // A negative index turns into a huge unsigned value above, so this test drops it along
        // with those past the end.
        if (a < pts.size() && b < pts.size()) AddEdge(pts[a], pts[b]);
    }
    Scan(clip, out, deepest);
}

void SpanFiller::Scan(const Rect& clip, std::vector<Span>& out, int* deepest) {
    if (_edges.empty()) return;
    // Outline bands run forwards and back, so no simpler sort stays fast; the order of equal tops does not
    // change which pixels are covered.
    std::sort(_edges.begin(), _edges.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    float bottom = _edges[0].bottom;
    for (const Edge& e : _edges) bottom = std::max(bottom, e.bottom);
    // The first row whose centre is at or below the top edge: a top of 2.3 gives row 2 (centre
    // 2.5), and 2.6 gives row 3. The bottom uses the same rounding as an exclusive end, so shapes
    // that meet at a height do not both claim a row.
    int y0 = std::max(static_cast<int>(clip.y), CeilToInt(_edges[0].top - 0.5f));
    int y1 = std::min(static_cast<int>(clip.y + clip.h), CeilToInt(bottom - 0.5f));
    int clipX0 = static_cast<int>(clip.x), clipX1 = static_cast<int>(clip.x + clip.w);
    _active.clear();
    size_t next = 0;
    for (int y = y0; y < y1; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        // The active edges stay in order of x from row to row: crossings move little, so sorting them again
        // by insertion costs about one pass.
        for (; next < _edges.size() && _edges[next].top <= yc; ++next) _active.push_back({0, _edges[next].dir, static_cast<int>(next)});
        size_t kept = 0;
        for (const Crossing& c : _active) {
            const Edge& e = _edges[static_cast<size_t>(c.edge)];
            // Drops finished edges while compacting the list in place. The crossing is worked out
            // from the edge's top each time, so rounding errors do not build up from row to row.
            if (e.bottom > yc) _active[kept++] = {e.x + (yc - e.top) * e.slope, c.dir, c.edge};
        }
        _active.resize(kept);
        SortByX(_active);
        Emit(y, _active, clipX0, clipX1, out);
        if (deepest) *deepest = std::max(*deepest, Depth(_active, clipX0, clipX1));
    }
}

void SpanFiller::SortByX(std::span<Crossing> crossings) {
    for (size_t i = 1; i < crossings.size(); ++i) {
        Crossing c = crossings[i];
        size_t j = i;
        for (; j > 0 && crossings[j - 1].x > c.x; --j) crossings[j] = crossings[j - 1];
        crossings[j] = c;
    }
}

// Works without the shared edge lists or the general sort, since a triangle has at most three
// edges.
void SpanFiller::FillTriangle(const Vec2 (&c)[3], const Rect& clip, std::vector<Span>& out) {
    Edge edges[3];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        Vec2 a = c[i], b = c[i == 2 ? 0 : i + 1];
        if (a.y == b.y) continue;
        Vec2 lo = a.y < b.y ? a : b, hi = a.y < b.y ? b : a;
        edges[n++] = {lo.y, hi.y, lo.x, (hi.x - lo.x) / (hi.y - lo.y), b.y > a.y ? 1 : -1};
    }
    if (n == 0) return;
    float top = edges[0].top, bottom = edges[0].bottom;
    for (int i = 1; i < n; ++i) top = std::min(top, edges[i].top), bottom = std::max(bottom, edges[i].bottom);
    int y0 = std::max(static_cast<int>(clip.y), CeilToInt(top - 0.5f));
    int y1 = std::min(static_cast<int>(clip.y + clip.h), CeilToInt(bottom - 0.5f));
    int clipX0 = static_cast<int>(clip.x), clipX1 = static_cast<int>(clip.x + clip.w);
    Crossing crossings[3];
    for (int y = y0; y < y1; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        int k = 0;
        for (int i = 0; i < n; ++i)
            if (edges[i].top <= yc && yc < edges[i].bottom)
                crossings[k++] = {edges[i].x + (yc - edges[i].top) * edges[i].slope, edges[i].dir, i};
        // Two crossings need no sorting, because Emit orders a pair itself.
        if (k > 2) SortByX(std::span<Crossing>(crossings, static_cast<size_t>(k)));
        Emit(y, std::span<Crossing>(crossings, static_cast<size_t>(k)), clipX0, clipX1, out);
    }
}

void SpanFiller::Emit(int y, std::span<const Crossing> crossings, int clipX0, int clipX1, std::vector<Span>& out) {
    if (crossings.size() == 2) {  // the common case: one run between the two sides of a convex shape
        float l = std::min(crossings[0].x, crossings[1].x), r = std::max(crossings[0].x, crossings[1].x);
        // Two edges running the same way do not bring the winding back to zero, so there is no
        // span, just as in the general loop below.
        if (crossings[0].dir + crossings[1].dir != 0) return;
        // Sides at 1.2 and 3.7 give x0 = 1 and x1 = 4, which covers pixels 1, 2 and 3.
        int x0 = std::max(clipX0, CeilToInt(l - 0.5f));
        int x1 = std::min(clipX1, CeilToInt(r - 0.5f));
        if (x1 > x0) out.push_back({y, x0, x1});
        return;
    }
    // A span opens when the winding leaves zero and closes when it returns. Directions +1, +1, -1,
    // -1 give one span across the overlap; +1, -1, +1, -1 give two with a gap. The crossings must
    // already be in order of x.
    int winding = 0;
    float start = 0;
    for (const Crossing& c : crossings) {
        int before = winding;
        winding += c.dir;
        if (before == 0 && winding != 0) {
            start = c.x;
            continue;
        }
        if (before == 0 || winding != 0) continue;
        int x0 = std::max(clipX0, CeilToInt(start - 0.5f));
        int x1 = std::min(clipX1, CeilToInt(c.x - 0.5f));
        if (x1 > x0) out.push_back({y, x0, x1});
    }
}

// The greatest winding, of either sign, between neighbouring crossings, counting only stretches
// that cover a pixel within the clip. A result of 2 or more means that the outline overlaps itself
// there.
int SpanFiller::Depth(std::span<const Crossing> crossings, int clipX0, int clipX1) {
    int winding = 0, deepest = 0;
    // Written as k + 1 so that an empty row does not wrap the unsigned size; nothing lies beyond
    // the last crossing.
    for (size_t k = 0; k + 1 < crossings.size(); ++k) {
        winding += crossings[k].dir;
        int x0 = std::max(clipX0, CeilToInt(crossings[k].x - 0.5f)), x1 = std::min(clipX1, CeilToInt(crossings[k + 1].x - 0.5f));
        if (x1 > x0) deepest = std::max(deepest, std::abs(winding));
    }
    return deepest;
}

}  // namespace engine
