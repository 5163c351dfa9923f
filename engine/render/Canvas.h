#pragma once
#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpanFiller.h"
#include "engine/render/Vertex.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Surface;

namespace engine {

class Texture;
class TextCache;

enum class GradientDirection { Vertical, Horizontal };
enum class StrokeAlign { Center, Inside, Outside };

struct TextStyle {
    float size = 22;  // font size in the canvas's current units (pixels in the pixel view)
    FontStyle font = FontStyle::Regular;
    Color color = Color::White();
    // Which point of the text's box sits on the position, in screen orientation:
    // (0, 0) left-top, (0.5, 0.5) centre, (1, 1) right-bottom.
    Vec2 pivot{0, 0};
    float outline = 0;  // outline thickness in current units; 0 for none
    Color outlineColor = Color::Black();
};

// One point of a strip (line or trail) with its own width and colour.
struct StripPoint {
    Vec2 pos;
    float width = 0.1f;
    Color color = Color::White();
};

// Immediate drawing on a render target. Coordinates go through the current transform
// (view × pushed transforms) to pixels: SetPixelView() for the interface (origin top-left, y down),
// SetWorldView() or a camera for world units (y up). Everything is queued into one reusable vertex
// buffer and handed to SDL in batches, so a steady frame allocates nothing.
// Colours are multiplied by the tint. Opaque untextured shapes are written without blending, which
// is much cheaper on software renderers.
class Canvas {
public:
    Canvas(SDL_Renderer* renderer, int pixelWidth, int pixelHeight);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Starts a frame: pixel view, no tint, alpha blending, no clip.
    void Begin(int pixelWidth, int pixelHeight);
    // Hands queued triangles to SDL; called by the target before reading or presenting.
    void Flush();

    int pixelWidth() const { return _width; }
    int pixelHeight() const { return _height; }
    SDL_Renderer* renderer() const { return _renderer; }
    // Solid shapes are then written straight into this surface (the one the renderer draws
    // into) as pixel runs instead of going through SDL's software triangles; nullptr turns it off.
    void DrawDirectTo(SDL_Surface* surface);
    bool drawsDirect() const { return _surface != nullptr; }

    // ---- space ----
    void SetView(const Affine& toPixels);
    void SetPixelView() { SetView(Affine{}); }
    // World units: `center` in the middle of the target, `halfHeight` units up to the top edge, y up.
    void SetWorldView(Vec2 center, float halfHeight, float rotationDegrees = 0);
    const Affine& view() const { return _view; }
    void PushTransform(const Affine& local);  // current := current × local
    void PopTransform();
    const Affine& transform() const { return _current; }
    float PixelsPerUnit() const;  // of the current transform
    Vec2 ToPixels(Vec2 p) const { return _current.Apply(p); }

    // ---- state ----
    void SetBlendMode(BlendMode mode) { _blend = mode; }
    BlendMode blendMode() const { return _blend; }
    void SetTint(Color tint) { _tint = tint; }
    Color tint() const { return _tint; }
    // Clip in pixels (for scrolling panels); ClearClip() draws everywhere again.
    void SetClip(const Rect& pixels);
    void ClearClip();
    // The clip in force (the whole target when none is set): a nested clip narrows it and puts it back.
    const Rect& clip() const { return _clip; }

    // ---- triangles ----
    // Indices are into `vertices`; empty indices means consecutive triples. Texture coordinates
    // outside 0..1 repeat the texture.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices = {},
                       const Texture* texture = nullptr);
    void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    // One colour over `triangles` (index triples into `points`). `boundary` holds index pairs: the triangles'
    // own edges, each running the way its triangle turns, less every edge that is also met the other way
    // round (the edges two triangles share). On surface targets an opaque mesh is filled once from its
    // boundary (triangles turning against the rest drawn on their own): the same pixels as its triangles one by
    // one at a fraction of the cost. See-through and additive meshes go triangle by triangle (overlaps blend
    // twice, as they did). Vertices are queued once each.
    void FillMesh(std::span<const Vec2> points, std::span<const int> triangles, std::span<const int> boundary, Color color);

    // ---- shapes ----
    // Convex or simple concave, any winding. `triangles` may hold a triangulation made earlier
    // (indices into `points`) to skip the per-call ear clipping on accelerated renderers.
    void FillPolygon(std::span<const Vec2> points, Color color, std::span<const int> triangles = {});
    void FillConvex(std::span<const Vec2> points, Color color);
    void StrokePolygon(std::span<const Vec2> points, float width, Color color, StrokeAlign align = StrokeAlign::Center);
    void FillRect(const Rect& r, Color color);
    void StrokeRect(const Rect& r, float width, Color color);
    void FillRoundedRect(const Rect& r, float radius, Color color);
    void StrokeRoundedRect(const Rect& r, float radius, float width, Color color);
    void FillEllipse(Vec2 center, Vec2 radii, Color color, float rotationDegrees = 0);
    void StrokeEllipse(Vec2 center, Vec2 radii, float width, Color color, float rotationDegrees = 0);
    void FillCircle(Vec2 center, float radius, Color color) { FillEllipse(center, {radius, radius}, color); }
    // A pie slice from `startDegrees` sweeping `sweepDegrees` counter-clockwise in the current space.
    void FillArc(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color color);
    void StrokeArc(Vec2 center, float radius, float startDegrees, float sweepDegrees, float width, Color color);
    void FillCapsule(Vec2 a, Vec2 b, float radius, Color color);
    // Vertical: `first` along the rect's y edge, `second` along y + h (in world view y is the bottom;
    // in pixel view it is the top). Horizontal: `first` at x, `second` at x + w.
    void FillGradientRect(const Rect& r, Color first, Color second, GradientDirection dir = GradientDirection::Vertical);

    // ---- lines ----
    void DrawLine(Vec2 a, Vec2 b, float width, Color color);
    void StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed = false);
    void DrawStrip(std::span<const StripPoint> points, bool closed = false);
    // The area between two matching outlines (point i of one across from point i of the other), such
    // as a stroke or a rim light.
    void FillBand(std::span<const Vec2> sideA, std::span<const Vec2> sideB, Color color, bool closed);

    // ---- images ----
    // `dest` in current units; the image shows upright on screen. `uv` may lie outside 0..1 (repeats).
    void DrawTexture(const Texture& texture, const Rect& dest, Color tint = Color::White(), Rect uv = {0, 0, 1, 1});
    // Corners in current units, matching the uv rect's (u, v), (u + w, v), (u + w, v + h), (u, v + h).
    void DrawTextureQuad(const Texture& texture, const Vec2 (&corners)[4], Color tint = Color::White(),
                         Rect uv = {0, 0, 1, 1});

    // ---- text ----
    void DrawText(std::string_view text, Vec2 position, const TextStyle& style);
    // Size of the text's box in current units.
    Vec2 MeasureText(std::string_view text, const TextStyle& style) const;

    // ---- statistics (for benchmarks) ----
    struct Stats {
        int triangles = 0, batches = 0, texts = 0;
    };
    const Stats& stats() const { return _stats; }

    // Internal: textures tell every live canvas when they go.
    static void ForgetTextureEverywhere(uint64_t textureId);

private:
    struct Uploaded {
        SDL_Texture* texture;
        uint32_t version;
    };
    int Segments(float radiusPixels) const;
    bool Opaque(Color c) const;
    void Use(SDL_Texture* texture, bool opaque);
    int Push(Vec2 p, Color c, Vec2 uv = {});
    void FlushGeometry();
    // Solid fill of local-space outlines (non-zero winding) written into the surface: contours by their ends,
    // or loose edges as index pairs.
    void Spans(std::span<const Vec2> points, std::span<const int> contourEnds, Color color);
    void EdgeSpans(std::span<const Vec2> points, std::span<const int> edges, Color color);
    bool StartSpans(std::span<const Vec2> points, Color color);  // false when there is nothing to write
    void WriteSpans(Color color);
    void SyncSdl();  // lets SDL finish what it was given before pixels are written directly
    int SdlBlend(bool opaque) const;
    void DirectRect(Vec2 p0, Vec2 p1, Color color);
    void Tri(int a, int b, int c);
    SDL_Texture* Upload(const Texture& texture);
    void ForgetTexture(uint64_t textureId);
    void EllipsePoints(Vec2 center, Vec2 radii, float rotationDegrees, std::vector<Vec2>& out) const;
    void RoundedRectPoints(const Rect& r, float radius, std::vector<Vec2>& out) const;
    void ArcPoints(Vec2 center, float radius, float startDeg, float sweepDeg, std::vector<Vec2>& out) const;
    void FillGradientBands(const Rect& r, Color first, Color second, GradientDirection dir);
    void EmitBand(std::span<const Vec2> pts, bool closed, float inner, float outer, Color color);
    void EmitWrappedQuad(SDL_Texture* tex, const Vec2 (&corners)[4], Color tint, Rect uv);
    void ShadeTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    // A solid triangle already in pixels, written into the surface.
    void SolidPixelTriangle(const Vec2 (&px)[3], Color color);
    static int Turn(Vec2 a, Vec2 b, Vec2 c);  // +1, -1, or 0 for a triangle with no area
    void EmitWrappedTriangle(SDL_Texture* tex, const Vertex (&tri)[3]);
    int PixelTextSize(float size) const;

    SDL_Renderer* _renderer;
    int _width, _height;
    Affine _view{}, _current{};
    std::vector<Affine> _stack;
    BlendMode _blend = BlendMode::Alpha;
    Color _tint = Color::White();

    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Texture* _batchTexture = nullptr;
    int _batchBlend = -1;

    std::vector<Vec2> _pts, _band, _sideA, _sideB, _pixels;
    SDL_Surface* _surface = nullptr;
    bool _sdlPending = false;
    Rect _clip{};
    SpanFiller _filler;
    std::vector<SpanFiller::Span> _spans;
    // The last solid triangle's colour, tint and bytes: a rig's triangles come in long runs of one colour.
    Color _solidColor = Color::Clear(), _solidTint = Color::White();
    SDL_Color _solidSdl{255, 255, 255, 0};
    std::vector<int> _tris, _ring, _edges, _turns;
    std::vector<Vertex> _clipA, _clipB;
    std::vector<Vertex> _strip;  // a strip's corners, drawn as triangles
    std::vector<int> _stripIndices;
    std::unordered_map<uint64_t, Uploaded> _uploaded;
    std::unique_ptr<TextCache> _text;
    Stats _stats;
};

}  // namespace engine
