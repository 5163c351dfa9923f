#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Scan-converts outlines in pixel space into runs of pixels, one row at a time. Every pixel whose
// centre lies inside (non-zero winding over all contours) is covered exactly once, so holes and
// rings come out right and translucent fills blend once per pixel.
class SpanFiller {
public:
    struct Span {
        int y, x0, x1;  // pixels x0 .. x1 - 1 of row y
    };
    // `contourEnds` holds the end (exclusive) of each contour in `points`. Spans are clipped to `clip`
    // (pixels) and appended to `out`.
    void Fill(std::span<const Vec2> points, std::span<const int> contourEnds, const Rect& clip, std::vector<Span>& out);
    // The same fill over loose edges: `edges` holds index pairs into `points`, each edge running from the first
    // to the second. A mesh whose triangles all turn one way, given by the edges left when the edges its
    // triangles share cancel, comes out as the pixels of its triangles filled one by one.
    // `deepest`, when given, gets the most times over any pixel was covered: for a mesh whose triangles all turn
    // one way, how many of them overlap on the pixel most covered.
    void FillEdges(std::span<const Vec2> points, std::span<const int> edges, const Rect& clip, std::vector<Span>& out,
                   int* deepest = nullptr);
    // The spans Fill makes for one triangle, without its edge lists: rigs are drawn as thousands of small
    // triangles, and the general bookkeeping cost more than their pixels.
    static void FillTriangle(const Vec2 (&corners)[3], const Rect& clip, std::vector<Span>& out);

private:
    struct Edge {
        float top, bottom, x, slope;  // x at `top`; covers rows whose centre is in [top, bottom)
        int dir;
    };
    struct Crossing {
        float x;
        int dir;
        int edge;  // which edge crosses
    };
    void AddEdge(Vec2 a, Vec2 b);
    // Fills between the edges gathered in _edges.
    void Scan(const Rect& clip, std::vector<Span>& out, int* deepest = nullptr);
    // Crossings at the same x cover the same pixels whichever comes first.
    static void SortByX(std::span<Crossing> crossings);
    // The runs of row y between `crossings`: two in any order, more sorted by x.
    static void Emit(int y, std::span<const Crossing> crossings, int clipX0, int clipX1, std::vector<Span>& out);
    // The largest winding over pixels of the row inside the clip, between `crossings` sorted by x.
    static int Depth(std::span<const Crossing> crossings, int clipX0, int clipX1);
    std::vector<Edge> _edges;
    std::vector<Crossing> _active;  // the edges crossing the row, by x
};

}  // namespace engine
