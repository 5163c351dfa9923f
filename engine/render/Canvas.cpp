/*
 * Draws shapes, images and text for an SDL renderer. Triangles gather in one batch of transformed
 * vertices and indices, which Use sends off when the texture or blend mode changes; calls that go
 * straight to SDL flush it first, so things appear in the order they were drawn. Once DrawDirectTo
 * has set a surface, untextured shapes become pixel spans or rows that SurfaceWriter puts into
 * that surface, after SyncSdl has made SDL finish its queued work. Both ways use the same current
 * transform, tint and blend mode.
 */
#include "engine/render/Canvas.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/render/SurfaceWriter.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Texture.h"
#include "engine/render/Triangulator.h"

namespace engine {

namespace {

// Bounds the texture repeats handled along one axis, and with that the size of the arrays Breaks
// fills.
constexpr int kMaxWrapCells = 32;

// The constructor adds a canvas and the destructor removes it, so ForgetTextureEverywhere can
// reach the uploaded copy in each living canvas.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> live;
    return live;
}

// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128. Clamping first
// keeps the cast within a byte.
uint8_t Byte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f); }
SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
Vec2 Perp(Vec2 d) { return {d.y, -d.x}; }  // right-hand normal in y-up space

// Offset direction at a strip's corner: the right-hand normals of the segments on both sides,
// averaged and lengthened so the band keeps its width round the bend (capped at sharp turns).
Vec2 Miter(Vec2 prev, Vec2 cur, Vec2 next, bool hasPrev, bool hasNext) {
    Vec2 d0 = hasPrev ? (cur - prev).Normalized() : Vec2{};
    Vec2 d1 = hasNext ? (next - cur).Normalized() : Vec2{};
    // A side without a segment has no direction and takes over that of the other side, so an open
    // strip ends square to its last segment.
    if (d0 == Vec2{}) d0 = d1;
    if (d1 == Vec2{}) d1 = d0;
    Vec2 n0 = Perp(d0), n1 = Perp(d1);
    Vec2 m = (n0 + n1).Normalized();
    // Where the strip turns straight back the two normals cancel out and there is no average to
    // scale.
    if (m == Vec2{}) return n0;
    // The dot product is the cosine of half the turn. A right-angle bend gives 0.707 and a length
    // of 1.41; the floor of 0.35 stops the corner from reaching further than about 2.86 times the
    // offset.
    float cosHalf = std::max(Vec2::Dot(m, n0), 0.35f);
    return m / cosHalf;
}

Vertex LerpVertex(const Vertex& a, const Vertex& b, float t) {
    return {Vec2::Lerp(a.pos, b.pos, t), Color::Lerp(a.color, b.color, t), Vec2::Lerp(a.uv, b.uv, t)};
}

// Keeps the part of a polygon where sign * (uv[axis] - limit) >= 0.
void ClipUv(const std::vector<Vertex>& in, std::vector<Vertex>& out, int axis, float limit, float sign) {
    // The input must be a different vector, since the output is emptied before the input is read.
    out.clear();
    for (size_t i = 0, n = in.size(); i < n; ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % n];
        float da = sign * ((axis == 0 ? a.uv.x : a.uv.y) - limit);
        float db = sign * ((axis == 0 ? b.uv.x : b.uv.y) - limit);
        if (da >= 0) out.push_back(a);
        // An edge whose ends lie on different sides adds its crossing point. With da = 1 and db =
        // -3 that is a quarter of the way along. The divisor cannot be zero here, because exactly
        // one of the two distances is negative.
        if ((da >= 0) != (db >= 0)) out.push_back(LerpVertex(a, b, da / (da - db)));
    }
}

// Parameters in [0, 1] where a coordinate running from `from` by `span` crosses a whole number.
int Breaks(float from, float span, float (&out)[kMaxWrapCells + 1]) {
    // From 0.5 with a span of 2 the whole numbers 1 and 2 are crossed, giving 0, 0.25, 0.75 and 1.
    // The span must not be zero, which the caller checks. The loop stops at 32 entries so that the
    // closing 1 still fits into the array.
    int n = 0;
    out[n++] = 0;
    float lo = std::min(from, from + span), hi = std::max(from, from + span);
    for (float k = std::floor(lo) + 1; k < hi - 1e-5f && n < kMaxWrapCells; k += 1) {
        float t = (k - from) / span;
        out[n++] = t;
    }
    // A negative span meets the whole numbers in falling order of the parameter, while the caller
    // walks neighbouring pairs upwards.
    std::sort(out, out + n);
    out[n++] = 1;
    return n;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, int pixelWidth, int pixelHeight)
    : _renderer(renderer), _width(pixelWidth), _height(pixelHeight), _text(std::make_unique<TextCache>(renderer)) {
    // These vectors are working memory that draws clear and refill, so they keep their capacity.
    // Reserving early spares the first draws from growing them.
    _vertices.reserve(4096);
    _indices.reserve(8192);
    _stack.reserve(32);
    _pts.reserve(256);
    _tris.reserve(768);
    _turns.reserve(512);
    _ring.reserve(256);
    _clipA.reserve(16);
    _clipB.reserve(16);
    _band.reserve(512);
    _edges.reserve(1024);
    _sideA.reserve(256);
    _sideB.reserve(256);
    _pixels.reserve(512);
    _spans.reserve(4096);
    LiveCanvases().push_back(this);
}

Canvas::~Canvas() {
    std::erase(LiveCanvases(), this);
    // Destroying an SDL renderer also frees its textures, so a canvas has to be destroyed before
    // the renderer it draws with.
    _text.reset();
    for (auto& [id, up] : _uploaded) SDL_DestroyTexture(up.texture);
}

void Canvas::ForgetTextureEverywhere(uint64_t textureId) {
    for (Canvas* c : LiveCanvases()) c->ForgetTexture(textureId);
}

void Canvas::ForgetTexture(uint64_t textureId) {
    auto it = _uploaded.find(textureId);
    if (it == _uploaded.end()) return;
    // Waiting triangles still sample this texture, so they have to be drawn before it is
    // destroyed.
    if (_batchTexture == it->second.texture) Flush();
    SDL_DestroyTexture(it->second.texture);
    _uploaded.erase(it);
}

void Canvas::Begin(int pixelWidth, int pixelHeight) {
    TextRaster::WarmUp();
    _width = pixelWidth;
    _height = pixelHeight;
    _stack.clear();
    _view = _current = Affine{};
    _blend = BlendMode::Alpha;
    _tint = Color::White();
    // Geometry left over from before is dropped here, not drawn.
    _vertices.clear();
    _indices.clear();
    _batchTexture = nullptr;
    // No blend mode has the value -1, so the next Use cannot match and sets its own state.
    _batchBlend = -1;
    _spans.clear();
    _stats = {};
    // Kept besides SDL's own clip because the span filler and DirectRect limit their pixels by it.
    _clip = {0, 0, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    _sdlPending = true;  // the target's clear
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void Canvas::Flush() { FlushGeometry(); }

void Canvas::DrawDirectTo(SDL_Surface* surface) {
    // The batch was gathered for the old target mode and must be drawn before the switch.
    Flush();
    // A null surface, or one in a pixel format the writer does not handle, sends everything
    // through SDL again. Only the pointer is kept, so the surface must stay alive until another
    // call replaces it.
    _surface = surface && SurfaceWriter::Writes(surface->format->format) ? surface : nullptr;
}

// SDL queues its drawing, while surface writes take effect at once. Without this step, shapes
// drawn earlier through SDL would land on top of later spans. The flag saves the flush when SDL
// has been given nothing since the last one.
void Canvas::SyncSdl() {
    FlushGeometry();
    if (!_sdlPending) return;
    SDL_RenderFlush(_renderer);
    _sdlPending = false;
}

int Canvas::SdlBlend(bool opaque) const {
    // Additive wins even for an opaque colour, since it must add to what is there. Otherwise an
    // opaque colour simply replaces the pixel and needs no blending.
    return static_cast<int>(_blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                            : opaque                      ? SDL_BLENDMODE_NONE
                                                          : SDL_BLENDMODE_BLEND);
}

bool Canvas::StartSpans(std::span<const Vec2> points, Color color) {
    // Tested after rounding to a byte: with alpha 0 neither blending nor adding changes a pixel.
    // On false the caller must stop, as the points and spans of an earlier shape have not been
    // cleared.
    if (ToSdl(color * _tint).a == 0) return false;
    SyncSdl();
    _pixels.clear();
    for (Vec2 p : points) _pixels.push_back(_current.Apply(p));
    _spans.clear();
    return true;
}

void Canvas::WriteSpans(Color color) {
    SDL_Color c = ToSdl(color * _tint);
    SurfaceWriter::Write(_surface, _spans, c, static_cast<SDL_BlendMode>(SdlBlend(c.a == 255)));
}

void Canvas::Spans(std::span<const Vec2> points, std::span<const int> contourEnds, Color color) {
    if (!StartSpans(points, color)) return;
    // Each contour end is a position in the point list. A single outline is passed as one end
    // equal to its point count, as FillConvex does.
    _filler.Fill(_pixels, contourEnds, _clip, _spans);
    WriteSpans(color);
}

void Canvas::EdgeSpans(std::span<const Vec2> points, std::span<const int> edges, Color color) {
    if (!StartSpans(points, color)) return;
    // Edges come as pairs of indices into the points, so a shape can leave out some sides, which
    // FillBand makes use of.
    _filler.FillEdges(_pixels, edges, _clip, _spans);
    WriteSpans(color);
}

void Canvas::DirectRect(Vec2 p0, Vec2 p1, Color color) {
    SDL_Color c = ToSdl(color * _tint);
    if (c.a == 0) return;
    SyncSdl();
    // A pixel belongs to the rectangle when its centre does. From 2.3 to 5.7 the bounds are 2 and
    // 6, so columns 2 to 5 are written. Both ends use the same rounding, so rectangles that share
    // an edge neither overlap nor leave a gap.
    int x0 = std::max(static_cast<int>(_clip.x), static_cast<int>(std::ceil(std::min(p0.x, p1.x) - 0.5f)));
    int x1 = std::min(static_cast<int>(_clip.x + _clip.w), static_cast<int>(std::ceil(std::max(p0.x, p1.x) - 0.5f)));
    int y0 = std::max(static_cast<int>(_clip.y), static_cast<int>(std::ceil(std::min(p0.y, p1.y) - 0.5f)));
    int y1 = std::min(static_cast<int>(_clip.y + _clip.h), static_cast<int>(std::ceil(std::max(p0.y, p1.y) - 0.5f)));
    auto mode = static_cast<SDL_BlendMode>(SdlBlend(c.a == 255));
    for (int y = y0; y < y1; ++y) SurfaceWriter::Row(_surface, y, x0, x1, c, mode);
}

void Canvas::FlushGeometry() {
    if (_indices.empty()) return;
    auto mode = static_cast<SDL_BlendMode>(_batchBlend);
    // SDL_RenderGeometry takes its blend mode from the texture, or from the renderer's draw state
    // when there is none.
    if (_batchTexture) SDL_SetTextureBlendMode(_batchTexture, mode);
    else SDL_SetRenderDrawBlendMode(_renderer, mode);
    SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    _stats.triangles += static_cast<int>(_indices.size() / 3);
    ++_stats.batches;
    _sdlPending = true;
    _vertices.clear();
    _indices.clear();
}

// ---- space ----

void Canvas::SetView(const Affine& toPixels) {
    _view = toPixels;
    _current = toPixels;
    // Transforms pushed under the old view are forgotten, so a PopTransform that belonged to them
    // finds an empty stack and changes nothing.
    _stack.clear();
}

void Canvas::SetWorldView(Vec2 center, float halfHeight, float rotationDegrees) {
    // The floor keeps a view height of zero from dividing by zero. With 720 pixels and a half
    // height of 4.5 this gives 80 pixels per unit.
    float ppu = static_cast<float>(_height) / (2.f * std::max(halfHeight, 1e-4f));
    Affine screen{ppu, 0, 0, -ppu, static_cast<float>(_width) * 0.5f, static_cast<float>(_height) * 0.5f};
    SetView(screen * Affine::TRS({}, -rotationDegrees, {1, 1}) * Affine::TRS(-center, 0, {1, 1}));
}

void Canvas::PushTransform(const Affine& local) {
    // The whole matrix is saved, so popping restores it exactly and needs no inverse. The local
    // transform is applied to points first and the enclosing ones after it.
    _stack.push_back(_current);
    _current = _current * local;
}

void Canvas::PopTransform() {
    if (_stack.empty()) return;
    _current = _stack.back();
    _stack.pop_back();
}

// The determinant is the factor by which areas grow, and its root an average scale: 40 by 90 gives
// 60. The absolute value is needed because a y-up view has a negative determinant.
float Canvas::PixelsPerUnit() const { return std::sqrt(std::fabs(_current.a * _current.d - _current.b * _current.c)); }

void Canvas::SetClip(const Rect& px) {
    // Waiting triangles were drawn under the old clip and must reach SDL before it changes.
    Flush();
    SDL_Rect r{static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)),
               static_cast<int>(std::ceil(px.w)), static_cast<int>(std::ceil(px.h))};
    SDL_Rect full{0, 0, _width, _height};
    SDL_IntersectRect(&r, &full, &r);
    _clip = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
    SDL_RenderSetClipRect(_renderer, &r);
}

void Canvas::ClearClip() {
    Flush();
    _clip = {0, 0, static_cast<float>(_width), static_cast<float>(_height)};
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// ---- batching ----

bool Canvas::Opaque(Color c) const { return _blend == BlendMode::Alpha && c.a * _tint.a >= 0.998f; }

void Canvas::Use(SDL_Texture* texture, bool opaque) {
    // A textured draw keeps blending even in an opaque colour, since the texture's own pixels may
    // be see-through.
    SDL_BlendMode mode = _blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                         : (opaque && !texture)         ? SDL_BLENDMODE_NONE
                                                        : SDL_BLENDMODE_BLEND;
    // Texture and blend mode together identify a batch; while both stay the same, triangles pile
    // up into a single SDL call.
    if (texture == _batchTexture && static_cast<int>(mode) == _batchBlend) return;
    FlushGeometry();
    _batchTexture = texture;
    _batchBlend = static_cast<int>(mode);
}

// Transform and tint are applied here, so changing them later leaves waiting vertices alone. The
// returned index counts from the start of the batch, so Use has to come before the first Push of a
// shape: a flush in between would make the indices stale.
int Canvas::Push(Vec2 p, Color c, Vec2 uv) {
    Vec2 s = _current.Apply(p);
    _vertices.push_back({{s.x, s.y}, ToSdl(c * _tint), {uv.x, uv.y}});
    return static_cast<int>(_vertices.size()) - 1;
}

void Canvas::Tri(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

int Canvas::Segments(float radiusPixels) const {
    // Growing with the square root keeps the gap between chord and true circle near 0.3 pixels. A
    // radius of 25 pixels gets 20 segments; up to 4 pixels it stays at 8, and from 256 on at 64.
    return std::clamp(static_cast<int>(4.f * std::sqrt(std::max(radiusPixels, 0.f))), 8, 64);
}

// ---- triangles ----

void Canvas::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) {
    SDL_Texture* tex = texture ? Upload(*texture) : nullptr;
    // An image that cannot be uploaded is left out altogether, not drawn as plain coloured
    // triangles.
    if (texture && !tex) return;
    // Leftovers that make no full triangle are ignored: 8 indices draw two triangles.
    size_t count = indices.empty() ? vertices.size() / 3 * 3 : indices.size() / 3 * 3;
    auto at = [&](size_t k) -> const Vertex* {
        // A negative index turns into a huge unsigned number and so fails the same bounds test as
        // one that is too large.
        size_t i = indices.empty() ? k : static_cast<size_t>(indices[k]);
        return i < vertices.size() ? &vertices[i] : nullptr;
    };
    for (size_t k = 0; k < count; k += 3) {
        const Vertex *a = at(k), *b = at(k + 1), *c = at(k + 2);
        if (!a || !b || !c) continue;  // a bad index drops its triangle
        Vertex tri[3] = {*a, *b, *c};
        bool inRange = std::all_of(tri, tri + 3, [](const Vertex& v) {
            return v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1;
        });
        // Only triangles that reach outside the 0 to 1 range pay for being cut up; others of the
        // same mesh go straight into the batch.
        if (tex && !inRange) {
            EmitWrappedTriangle(tex, tri);
            continue;
        }
        if (_surface && !tex) {
            ShadeTriangle(*a, *b, *c);
            continue;
        }
        Use(tex, tex == nullptr && Opaque(a->color) && Opaque(b->color) && Opaque(c->color));
        int ia = Push(a->pos, a->color, a->uv);
        int ib = Push(b->pos, b->color, b->uv);
        Tri(ia, ib, Push(c->pos, c->color, c->uv));
    }
}

// On surface targets untextured triangles are written here: one colour as spans, several through our own
// shading (SDL's software triangles make a scratch surface for every batch).
void Canvas::ShadeTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const bool solid = a.color == b.color && b.color == c.color;
    Vec2 px[3] = {_current.Apply(a.pos), _current.Apply(b.pos), _current.Apply(c.pos)};
    if (solid) return SolidPixelTriangle(px, a.color);
    SyncSdl();
    _spans.clear();
    SpanFiller::FillTriangle(px, _clip, _spans);
    const SDL_Color colors[3] = {ToSdl(a.color * _tint), ToSdl(b.color * _tint), ToSdl(c.color * _tint)};
    // Blending is skipped only when all three corners count as opaque, because the colours in
    // between are mixed from them.
    const bool opaque = Opaque(a.color) && Opaque(b.color) && Opaque(c.color);
    SurfaceWriter::Shade(_surface, _spans, px, colors, static_cast<SDL_BlendMode>(SdlBlend(opaque)));
}

void Canvas::SolidPixelTriangle(const Vec2 (&px)[3], Color color) {
    // A mesh comes through here once per triangle in the same colour, so the tinted byte colour is
    // kept until the colour or the tint changes.
    if (!(color == _solidColor && _tint == _solidTint)) {
        _solidColor = color, _solidTint = _tint;
        _solidSdl = ToSdl(color * _tint);
    }
    if (_solidSdl.a == 0) return;
    SyncSdl();
    _spans.clear();
    SpanFiller::FillTriangle(px, _clip, _spans);
    SurfaceWriter::Write(_surface, _spans, _solidSdl, static_cast<SDL_BlendMode>(SdlBlend(_solidSdl.a == 255)));
}

// Both index lists refer to `points`, with `boundary` holding pairs that form the outline edges.
// On a surface the whole outline is filled at once where that gives the right pixels; otherwise
// the mesh falls back to one triangle after another.
void Canvas::FillMesh(std::span<const Vec2> points, std::span<const int> triangles, std::span<const int> boundary,
                      Color color) {
    size_t count = triangles.size() / 3 * 3;
    if (count == 0) return;
    int first = triangles[0], last = triangles[0];
    // A mesh may use a small part of a large point array, so only the points between its lowest
    // and highest index are transformed.
    for (size_t k = 0; k < count; ++k) first = std::min(first, triangles[k]), last = std::max(last, triangles[k]);
    // One index out of range drops the whole mesh, where DrawTriangles would skip just the
    // triangle concerned.
    if (first < 0 || static_cast<size_t>(last) >= points.size()) return;
    const std::span<const Vec2> used = points.subspan(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
    auto corner = [&](size_t k) { return static_cast<size_t>(triangles[k] - first); };
    if (!_surface) {
        Use(nullptr, Opaque(color));
        // Subtracting `first` lets the original indices be used unchanged. With 100 vertices
        // waiting and first = 10 the base is 90, and index 12 gives 102, the third vertex pushed.
        // It is read after Use, which may have emptied the batch.
        int base = static_cast<int>(_vertices.size()) - first;
        for (Vec2 p : used) Push(p, color);
        for (size_t k = 0; k < count; k += 3) Tri(base + triangles[k], base + triangles[k + 1], base + triangles[k + 2]);
        return;
    }
    const SDL_Color c = ToSdl(color * _tint);
    if (c.a == 0) return;
    _pixels.clear();
    for (Vec2 p : used) _pixels.push_back(_current.Apply(p));
    auto pixelTriangle = [&](size_t k) {
        const Vec2 px[3] = {_pixels[corner(k)], _pixels[corner(k + 1)], _pixels[corner(k + 2)]};
        SolidPixelTriangle(px, color);
    };
    // Filled from the boundary in one go, the triangles' windings add up: where all turn the same way that
    // covers what they cover. A triangle turning the other way (a fold of an outline ring, or one flattened
    // to nothing on screen) changes the sum only on its own pixels, so it is drawn again over them.
    _turns.clear();
    int most = 0, against = 0;
    for (size_t k = 0; k < count; k += 3) {
        _turns.push_back(Turn(_pixels[corner(k)], _pixels[corner(k + 1)], _pixels[corner(k + 2)]));
        most += _turns.back();
    }
    // The sum of the signs shows which way the majority turns. Signs 1, 1, -1, 0, 1 add up to 2,
    // so the way is 1 and two triangles count as against it, the flat one included.
    const int way = most >= 0 ? 1 : -1;
    for (int t : _turns) against += t != way ? 1 : 0;
    // Opaque writes cover what is there, so overlaps look the same however often they are written. A
    // see-through or additive mesh is blended once per pixel this way, as triangle by triangle only where no
    // two of its triangles overlap.
    const bool opaque = c.a == 255 && SdlBlend(true) == SDL_BLENDMODE_NONE;
    if (opaque || against == 0) {
        _edges.clear();
        // Boundary indices are only shifted, not checked, so they must lie within the range the
        // triangles use.
        for (int i : boundary) _edges.push_back(i - first);
        SyncSdl();
        _spans.clear();
        int deepest = 0;
        // The depth is asked for only when blending, where a pixel covered more than once matters.
        // An opaque fill passes null.
        _filler.FillEdges(_pixels, _edges, _clip, _spans, opaque ? nullptr : &deepest);
        // Nothing has been written up to here, so a blended mesh that overlaps itself can still go
        // to the loop at the end without being drawn twice.
        if (opaque || deepest <= 1) {
            SurfaceWriter::Write(_surface, _spans, c, static_cast<SDL_BlendMode>(SdlBlend(opaque)));
            for (size_t t = 0; against > 0 && t < _turns.size(); ++t)
                if (_turns[t] != way) pixelTriangle(3 * t);
            return;
        }
    }
    // Blends each triangle by itself, so overlapping ones add up. The spans gathered above are
    // discarded by SolidPixelTriangle.
    for (size_t k = 0; k < count; k += 3) pixelTriangle(k);
}

// The sign of a triangle's turn on screen, exactly: differences and products of floats are exact in double, and
// a rounded difference of two keeps its sign.
int Canvas::Turn(Vec2 a, Vec2 b, Vec2 c) {
    double turn = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                  (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
    return turn > 0 ? 1 : (turn < 0 ? -1 : 0);
}

void Canvas::EmitWrappedTriangle(SDL_Texture* tex, const Vertex (&tri)[3]) {
    float u0 = std::min({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x}), u1 = std::max({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
    float v0 = std::min({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y}), v1 = std::max({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
    // Each whole number of u and v starts another copy of the image. A u range from 0.2 to 2.5
    // touches cells 0, 1 and 2, and the triangle is cut into one piece per cell so that each piece
    // can sample between 0 and 1.
    int i0 = static_cast<int>(std::floor(u0)), i1 = static_cast<int>(std::ceil(u1));
    int j0 = static_cast<int>(std::floor(v0)), j1 = static_cast<int>(std::ceil(v1));
    // At least one cell remains even when all corners share the same whole coordinate, as with u =
    // 1 everywhere. The upper bound limits the work for huge coordinates.
    i1 = std::min(std::max(i1, i0 + 1), i0 + kMaxWrapCells);
    j1 = std::min(std::max(j1, j0 + 1), j0 + kMaxWrapCells);
    for (int i = i0; i < i1; ++i)
        for (int j = j0; j < j1; ++j) {
            _clipA.assign(tri, tri + 3);
            // The four cuts pass the polygon back and forth between two buffers. Their number is
            // even, so the result ends up in the one it started from.
            ClipUv(_clipA, _clipB, 0, static_cast<float>(i), 1);
            ClipUv(_clipB, _clipA, 0, static_cast<float>(i + 1), -1);
            ClipUv(_clipA, _clipB, 1, static_cast<float>(j), 1);
            ClipUv(_clipB, _clipA, 1, static_cast<float>(j + 1), -1);
            if (_clipA.size() < 3) continue;
            Use(tex, false);
            int first = -1;
            for (size_t k = 0; k < _clipA.size(); ++k) {
                const Vertex& v = _clipA[k];
                // Moves the piece back to the first copy of the image. The clamp takes care of
                // rounding at the cuts, which could leave a value just outside.
                Vec2 uv{Mathf::Clamp01(v.uv.x - static_cast<float>(i)), Mathf::Clamp01(v.uv.y - static_cast<float>(j))};
                int idx = Push(v.pos, v.color, uv);
                if (k == 0) first = idx;
                // A triangle cut by straight lines stays convex, so a fan from its first point
                // covers it. The indices of one piece are consecutive, which makes idx - 1 the
                // point before.
                if (k >= 2) Tri(first, idx - 1, idx);
            }
        }
}

void Canvas::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    if (_surface) return ShadeTriangle({a, color, {}}, {b, color, {}}, {c, color, {}});
    Use(nullptr, Opaque(color));
    // C++ leaves open which Push runs first, but each returned index still names its own corner,
    // so the same area is covered.
    Tri(Push(a, color), Push(b, color), Push(c, color));
}

// ---- shapes ----

void Canvas::FillConvex(std::span<const Vec2> pts, Color color) {
    if (pts.size() < 3) return;
    if (_surface) {
        // The span filler takes the outline as one contour and needs no triangles, so on a surface
        // the points need not be convex either.
        int end[1] = {static_cast<int>(pts.size())};
        return Spans(pts, end, color);
    }
    Use(nullptr, Opaque(color));
    int first = Push(pts[0], color);
    int prev = Push(pts[1], color);
    for (size_t i = 2; i < pts.size(); ++i) {
        int cur = Push(pts[i], color);
        Tri(first, prev, cur);
        prev = cur;
    }
}

void Canvas::FillPolygon(std::span<const Vec2> pts, Color color, std::span<const int> triangles) {
    if (pts.size() < 3) return;
    // On a surface the given triangles are not used, as the outline alone is enough. Otherwise an
    // outline without triangles is tested first, since a fan is cheaper than triangulating.
    if (_surface || (triangles.empty() && Triangulator::IsConvex(pts))) return FillConvex(pts, color);
    if (triangles.empty()) {
        _tris.clear();
        Triangulator::Triangulate(pts, _tris, _ring);
        triangles = _tris;
    }
    Use(nullptr, Opaque(color));
    int base = static_cast<int>(_vertices.size());
    for (Vec2 p : pts) Push(p, color);
    for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
        if (static_cast<size_t>(std::max({triangles[k], triangles[k + 1], triangles[k + 2]})) >= pts.size()) continue;
        Tri(base + triangles[k], base + triangles[k + 1], base + triangles[k + 2]);
    }
}

// `inner` and `outer` are distances along the right-hand normal, negative ones lying to the left;
// -1 and 1 make a band two units wide centred on the line.
void Canvas::EmitBand(std::span<const Vec2> pts, bool closed, float inner, float outer, Color color) {
    size_t n = pts.size();
    if (n < 2) return;
    _sideA.clear();
    _sideB.clear();
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        // Neighbours wrap round by the modulo. At the ends of an open line the wrapped one is
        // wrong, and the two flags make Miter ignore it.
        Vec2 m = Miter(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], hasPrev, hasNext);
        _sideA.push_back(pts[i] + m * inner);
        _sideB.push_back(pts[i] + m * outer);
    }
    FillBand(_sideA, _sideB, color, closed);
}

void Canvas::FillBand(std::span<const Vec2> a, std::span<const Vec2> b, Color color, bool closed) {
    size_t n = std::min(a.size(), b.size());
    if (n < 2) return;
    if (_surface) {
        // One side forward and the other back (closed into one loop by the ends when open). Where both sides
        // meet along a stretch (a rim fading to nothing) its two edges cover nothing: left out, so the fill
        // scans only the rows the band is on.
        _band.assign(a.begin(), a.begin() + static_cast<long>(n));
        // Side a takes places 0 to n-1 and side b n to 2n-1, so the point opposite i is at m + i.
        _band.insert(_band.end(), b.begin(), b.begin() + static_cast<long>(n));
        _edges.clear();
        const int m = static_cast<int>(n);
        for (int i = 0, last = closed ? m : m - 1; i < last; ++i) {
            int j = i + 1 == m ? 0 : i + 1;
            if (a[static_cast<size_t>(i)] == b[static_cast<size_t>(i)] && a[static_cast<size_t>(j)] == b[static_cast<size_t>(j)]) continue;
            _edges.insert(_edges.end(), {i, j, m + j, m + i});
        }
        // Caps both ends of an open band: last point of a to last of b, and first of b back to
        // first of a.
        if (!closed) _edges.insert(_edges.end(), {m - 1, 2 * m - 1, m, 0});
        return EdgeSpans(_band, _edges, color);
    }
    Use(nullptr, Opaque(color));
    int base = static_cast<int>(_vertices.size());
    for (size_t i = 0; i < n; ++i) {
        Push(a[i], color);
        Push(b[i], color);
    }
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        // The sides alternate in the batch, so pair i sits at 2i and 2i + 1. In a closed band of 4
        // points the last segment runs from pair 3 back to pair 0.
        int p = base + static_cast<int>(2 * i), q = base + static_cast<int>(2 * ((i + 1) % n));
        Tri(p, p + 1, q + 1);
        Tri(p, q + 1, q);
    }
}

void Canvas::StrokePolygon(std::span<const Vec2> pts, float width, Color color, StrokeAlign align) {
    if (pts.size() < 2) return;
    // The right-hand normal points outward on a counter-clockwise outline.
    float out = Triangulator::SignedArea(pts) >= 0 ? 1.f : -1.f;
    switch (align) {
        case StrokeAlign::Center: return EmitBand(pts, true, -width * 0.5f, width * 0.5f, color);
        // On a clockwise outline the normal points inwards and `out` is -1, which mirrors the
        // offsets. A width of 2 runs from -2 to 0 counter-clockwise and from 2 to 0 clockwise,
        // both on the inner side.
        case StrokeAlign::Inside: return EmitBand(pts, true, -width * out, 0, color);
        case StrokeAlign::Outside: return EmitBand(pts, true, 0, width * out, color);
    }
}

void Canvas::FillRect(const Rect& r, Color color) {
    // Both off-diagonal terms are zero only without rotation or shear, so two opposite corners are
    // enough to describe the result.
    if (_current.b == 0 && _current.c == 0) {
        // Axis-aligned: SDL's rectangle fill is the cheapest path on software renderers.
        Vec2 p0 = _current.Apply({r.x, r.y}), p1 = _current.Apply({r.x + r.w, r.y + r.h});
        if (_surface) return DirectRect(p0, p1, color);
        // A y-up view swaps top and bottom, so the corner is found with min and the size with
        // fabs.
        SDL_FRect fr{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        // The rectangle bypasses the batch, so waiting triangles go first to keep the order, and
        // the batch mode is reset for whatever comes next.
        Flush();
        _batchBlend = -1;
        SDL_Color c = ToSdl(color * _tint);
        SDL_BlendMode mode = _blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                             : Opaque(color)                ? SDL_BLENDMODE_NONE
                                                            : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(_renderer, mode);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &fr);
        _sdlPending = true;
        return;
    }
    Vec2 q[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    FillConvex(q, color);
}

void Canvas::StrokeRect(const Rect& r, float width, Color color) {
    Vec2 q[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    StrokePolygon(q, width, color, StrokeAlign::Inside);
}

void Canvas::ArcPoints(Vec2 c, float radius, float startDeg, float sweepDeg, std::vector<Vec2>& out) const {
    // Takes the arc's share of a full circle's segments: 25 pixels and 90 degrees give 20 / 4 = 5
    // steps, hence 6 points with both ends included. Points are appended, not replaced, so callers
    // can join arcs into one outline.
    int n = std::max(2, static_cast<int>(static_cast<float>(Segments(radius * PixelsPerUnit())) * std::fabs(sweepDeg) / 360.f));
    for (int i = 0; i <= n; ++i) {
        float a = (startDeg + sweepDeg * static_cast<float>(i) / static_cast<float>(n)) * Mathf::Deg2Rad;
        out.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
    }
}

void Canvas::RoundedRectPoints(const Rect& r, float radius, std::vector<Vec2>& out) const {
    out.clear();
    // Two corners have to fit along the shorter side, so a 10 by 4 rectangle takes a radius of at
    // most 2. A negative radius counts as square corners.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    if (radius <= 0) {
        out.insert(out.end(), {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}});
        return;
    }
    Vec2 centers[4] = {{r.x + r.w - radius, r.y + radius},
                       {r.x + r.w - radius, r.y + r.h - radius},
                       {r.x + radius, r.y + r.h - radius},
                       {r.x + radius, r.y + radius}};
    // The quarter arcs start at -90, 0, 90 and 180 degrees, in the same order as the centres, so
    // each one ends where a straight side begins and the outline closes by itself.
    for (int k = 0; k < 4; ++k) ArcPoints(centers[k], radius, -90.f + 90.f * static_cast<float>(k), 90.f, out);
}

void Canvas::FillRoundedRect(const Rect& r, float radius, Color color) {
    RoundedRectPoints(r, radius, _pts);
    FillConvex(_pts, color);
}

void Canvas::StrokeRoundedRect(const Rect& r, float radius, float width, Color color) {
    RoundedRectPoints(r, radius, _pts);
    StrokePolygon(_pts, width, color, StrokeAlign::Inside);
}

void Canvas::EllipsePoints(Vec2 c, Vec2 radii, float rotationDegrees, std::vector<Vec2>& out) const {
    out.clear();
    // The larger radius sets the count, so a long thin ellipse stays smooth. The loop stops before
    // a full turn, because that point would repeat the first one.
    int n = Segments(std::max(radii.x, radii.y) * PixelsPerUnit());
    float cr = std::cos(rotationDegrees * Mathf::Deg2Rad), sr = std::sin(rotationDegrees * Mathf::Deg2Rad);
    for (int i = 0; i < n; ++i) {
        float a = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        float x = std::cos(a) * radii.x, y = std::sin(a) * radii.y;
        out.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
    }
}

void Canvas::FillEllipse(Vec2 center, Vec2 radii, Color color, float rotationDegrees) {
    EllipsePoints(center, radii, rotationDegrees, _pts);
    FillConvex(_pts, color);
}

void Canvas::StrokeEllipse(Vec2 center, Vec2 radii, float width, Color color, float rotationDegrees) {
    EllipsePoints(center, radii, rotationDegrees, _pts);
    StrokePolygon(_pts, width, color, StrokeAlign::Center);
}

void Canvas::FillArc(Vec2 center, float radius, float startDegrees, float sweepDegrees, Color color) {
    _pts.clear();
    _pts.push_back(center);
    ArcPoints(center, radius, startDegrees, sweepDegrees, _pts);
    if (_surface || std::fabs(sweepDegrees) <= 180.f) return FillConvex(_pts, color);  // spans take any simple outline
    // A slice wider than half a turn is not convex from its tip: fan from the centre instead.
    Use(nullptr, Opaque(color));
    // The centre is pushed once and shared by all wedges, while each wedge pushes its own two rim
    // points.
    int c = Push(center, color);
    for (size_t i = 1; i + 1 < _pts.size(); ++i) Tri(c, Push(_pts[i], color), Push(_pts[i + 1], color));
}

void Canvas::StrokeArc(Vec2 center, float radius, float startDegrees, float sweepDegrees, float width, Color color) {
    _pts.clear();
    ArcPoints(center, radius, startDegrees, sweepDegrees, _pts);
    EmitBand(_pts, false, -width * 0.5f, width * 0.5f, color);
}

void Canvas::FillCapsule(Vec2 a, Vec2 b, float radius, Color color) {
    Vec2 d = b - a;
    // Ends that nearly coincide give no usable direction, and the shape is then a circle.
    if (d.SqrLength() < 1e-12f) return FillCircle(a, radius, color);
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    _pts.clear();
    // Half a circle round b, then the other half round a; the joins between them become the
    // straight sides. From left to right the angle is 0, so b gets -90 to 90 degrees and a gets 90
    // to 270.
    ArcPoints(b, radius, angle - 90.f, 180.f, _pts);
    ArcPoints(a, radius, angle + 90.f, 180.f, _pts);
    FillConvex(_pts, color);
}

void Canvas::FillGradientRect(const Rect& r, Color first, Color second, GradientDirection dir) {
    if (_current.b == 0 && _current.c == 0) return FillGradientBands(r, first, second, dir);
    Use(nullptr, Opaque(first) && Opaque(second));
    bool vertical = dir == GradientDirection::Vertical;
    int p0 = Push({r.x, r.y}, first);
    // `first` lies along the edge at r.y for a vertical gradient and along the edge at r.x for a
    // horizontal one. The mixed corners follow from that.
    int p1 = Push({r.x + r.w, r.y}, vertical ? first : second);
    int p2 = Push({r.x + r.w, r.y + r.h}, second);
    int p3 = Push({r.x, r.y + r.h}, vertical ? second : first);
    Tri(p0, p1, p2);
    Tri(p0, p2, p3);
}

// Axis-aligned gradients as one solid rectangle per pixel row (or column): SDL's rectangle fill
// is many times cheaper than its colour-interpolating triangles, and a sky covers the whole screen.
void Canvas::FillGradientBands(const Rect& r, Color first, Color second, GradientDirection dir) {
    Vec2 p0 = _current.Apply({r.x, r.y}), p1 = _current.Apply({r.x + r.w, r.y + r.h});
    bool vertical = dir == GradientDirection::Vertical;
    float from = vertical ? p0.y : p0.x, to = vertical ? p1.y : p1.x;  // pixel coordinate of `first`, `second`
    float lo = std::min(from, to), hi = std::max(from, to);
    float limit = static_cast<float>(vertical ? _height : _width);
    // Only rows or columns on the target are visited, so a gradient reaching far beyond the screen
    // costs no more than its visible part.
    int start = static_cast<int>(std::floor(std::max(lo, 0.f))), end = static_cast<int>(std::ceil(std::min(hi, limit)));
    if (end <= start) return;
    float across0 = std::max(std::min(vertical ? p0.x : p0.y, vertical ? p1.x : p1.y), 0.f);
    float across1 = std::min(std::max(vertical ? p0.x : p0.y, vertical ? p1.x : p1.y), static_cast<float>(vertical ? _width : _height));
    if (across1 <= across0) return;
    Flush();
    _batchBlend = -1;
    bool opaque = Opaque(first) && Opaque(second);
    SDL_SetRenderDrawBlendMode(_renderer, _blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                          : opaque                      ? SDL_BLENDMODE_NONE
                                                                        : SDL_BLENDMODE_BLEND);
    // Once before the loop is enough, because the surface branch gives SDL nothing new to draw.
    if (_surface) SyncSdl();
    auto colorAt = [&](int px) {
        // Sampled at the pixel's centre: over 0 to 100, pixel 25 gets 0.255. An extent of almost
        // zero would divide by zero and takes the first colour instead.
        float t = std::fabs(to - from) > 1e-6f ? (static_cast<float>(px) + 0.5f - from) / (to - from) : 0.f;
        return ToSdl(Color::Lerp(first, second, Mathf::Clamp01(t)) * _tint);
    };
    int runStart = start;
    SDL_Color run = colorAt(start);
    // Runs one step past the last pixel so that the final run is drawn as well; the blank colour
    // made for that step is never shown.
    for (int px = start + 1; px <= end; ++px) {
        SDL_Color c = px < end ? colorAt(px) : SDL_Color{};
        // Neighbours with the same byte colour are joined. A thousand rows whose colour changes
        // only fifty times need about fifty rectangles.
        if (px < end && c.r == run.r && c.g == run.g && c.b == run.b && c.a == run.a) continue;
        if (_surface) {
            auto mode = static_cast<SDL_BlendMode>(SdlBlend(opaque));
            int lo0 = static_cast<int>(std::ceil(across0 - 0.5f)), hi0 = static_cast<int>(std::ceil(across1 - 0.5f));
            for (int k = runStart; k < px; ++k) {
                if (vertical) SurfaceWriter::Row(_surface, k, lo0, hi0, run, mode);
                else
                    for (int y = lo0; y < hi0; ++y) SurfaceWriter::Row(_surface, y, k, k + 1, run, mode);
            }
            runStart = px;
            run = c;
            continue;
        }
        float a = static_cast<float>(runStart), len = static_cast<float>(px - runStart);
        SDL_FRect band = vertical ? SDL_FRect{across0, a, across1 - across0, len} : SDL_FRect{a, across0, len, across1 - across0};
        SDL_SetRenderDrawColor(_renderer, run.r, run.g, run.b, run.a);
        SDL_RenderFillRectF(_renderer, &band);
        _sdlPending = true;
        runStart = px;
        run = c;
    }
}

// ---- lines ----

void Canvas::DrawLine(Vec2 a, Vec2 b, float width, Color color) {
    Vec2 pts[2] = {a, b};
    EmitBand(pts, false, -width * 0.5f, width * 0.5f, color);
}

void Canvas::StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
    EmitBand(points, closed, -width * 0.5f, width * 0.5f, color);
}

void Canvas::DrawStrip(std::span<const StripPoint> pts, bool closed) {
    size_t n = pts.size();
    if (n < 2) return;
    _strip.clear();
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 m = Miter(pts[(i + n - 1) % n].pos, pts[i].pos, pts[(i + 1) % n].pos, hasPrev, hasNext);
        float h = pts[i].width * 0.5f;
        // Each point gives a vertex on either side, at 2i and 2i + 1, with its own width and
        // colour, so both change gradually along the strip.
        _strip.push_back({pts[i].pos - m * h, pts[i].color, {}});
        _strip.push_back({pts[i].pos + m * h, pts[i].color, {}});
    }
    _stripIndices.clear();
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        int a = static_cast<int>(2 * i), b = static_cast<int>(2 * ((i + 1) % n));
        _stripIndices.insert(_stripIndices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    // Passing through DrawTriangles gives the strip the surface path too, and its check for
    // colours that differ between corners.
    DrawTriangles(_strip, _stripIndices, nullptr);
}

// ---- images ----

SDL_Texture* Canvas::Upload(const Texture& texture) {
    // One SDL copy is kept per texture id and reused until the texture's version moves on.
    auto it = _uploaded.find(texture.id());
    if (it == _uploaded.end()) {
        SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                           texture.height());
        if (!t) return nullptr;
        // Version 0 marks a copy without pixels, so a texture must have some other version when it
        // is drawn, or the update below is skipped.
        it = _uploaded.emplace(texture.id(), Uploaded{t, 0}).first;
    }
    Uploaded& up = it->second;
    if (up.version != texture.version()) {
        // Waiting triangles were meant to show the old pixels, so they are drawn before these are
        // replaced.
        if (_batchTexture == up.texture) Flush();
        // The row length assumes four bytes per pixel and no padding between rows.
        SDL_UpdateTexture(up.texture, nullptr, texture.data(), texture.width() * 4);
        SDL_SetTextureScaleMode(up.texture, texture.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        up.version = texture.version();
    }
    return up.texture;
}

void Canvas::DrawTexture(const Texture& texture, const Rect& d, Color tint, Rect uv) {
    // A negative determinant means y points up, as under SetWorldView. The top of the image then
    // belongs at the larger y, otherwise it would appear upside down.
    bool yUp = _current.a * _current.d - _current.b * _current.c < 0;
    float top = yUp ? d.y + d.h : d.y, bottom = yUp ? d.y : d.y + d.h;
    Vec2 corners[4] = {{d.x, top}, {d.x + d.w, top}, {d.x + d.w, bottom}, {d.x, bottom}};
    DrawTextureQuad(texture, corners, tint, uv);
}

void Canvas::DrawTextureQuad(const Texture& texture, const Vec2 (&corners)[4], Color tint, Rect uv) {
    SDL_Texture* tex = Upload(texture);
    if (tex) EmitWrappedQuad(tex, corners, tint, uv);
}

void Canvas::EmitWrappedQuad(SDL_Texture* tex, const Vec2 (&c)[4], Color tint, Rect uv) {
    float tu[kMaxWrapCells + 1], tv[kMaxWrapCells + 1];
    // A span of almost zero would be a division by zero in Breaks, so it counts as one undivided
    // cell.
    int nu = std::abs(uv.w) > 1e-6f ? Breaks(uv.x, uv.w, tu) : (tu[0] = 0, tu[1] = 1, 2);
    int nv = std::abs(uv.h) > 1e-6f ? Breaks(uv.y, uv.h, tv) : (tv[0] = 0, tv[1] = 1, 2);
    auto pos = [&](float s, float t) {  // bilinear over the quad: s along u, t along v
        Vec2 top = Vec2::Lerp(c[0], c[1], s), bottom = Vec2::Lerp(c[3], c[2], s);
        return Vec2::Lerp(top, bottom, t);
    };
    Use(tex, false);
    for (int i = 0; i + 1 < nu; ++i)
        for (int j = 0; j + 1 < nv; ++j) {
            float s0 = tu[i], s1 = tu[i + 1], t0 = tv[j], t1 = tv[j + 1];
            // Taken from the middle of the cell, because its edges lie on whole numbers, where
            // rounding could tip floor either way. With u from 0 to 2 the second half has its
            // middle at 1.5, so 1 is subtracted and it samples 0 to 1 again.
            float shiftU = std::floor(uv.x + uv.w * (s0 + s1) * 0.5f), shiftV = std::floor(uv.y + uv.h * (t0 + t1) * 0.5f);
            auto tc = [&](float s, float t) {
                return Vec2{Mathf::Clamp01(uv.x + uv.w * s - shiftU), Mathf::Clamp01(uv.y + uv.h * t - shiftV)};
            };
            int a = Push(pos(s0, t0), tint, tc(s0, t0));
            int b = Push(pos(s1, t0), tint, tc(s1, t0));
            int d = Push(pos(s1, t1), tint, tc(s1, t1));
            int e = Push(pos(s0, t1), tint, tc(s0, t1));
            Tri(a, b, d);
            Tri(a, d, e);
        }
}

// ---- text ----

int Canvas::PixelTextSize(float size) const {
    return std::clamp(static_cast<int>(std::lround(size * PixelsPerUnit())), 2, 512);
}

void Canvas::DrawText(std::string_view text, Vec2 position, const TextStyle& style) {
    if (text.empty()) return;
    // Text is made at its final pixel size and copied without scaling, which keeps it sharp. The
    // transform sets only its place and size: the run stays upright under a rotated view.
    int px = PixelTextSize(style.size);
    TextCache::Run run = _text->Get(text, style.font, px, 0);
    if (!run.texture) return;
    Flush();
    _batchBlend = -1;
    Vec2 p = _current.Apply(position);
    // The pivot is a fraction of the run's size: 100 pixels wide with pivot 0.5 at x = 300 starts
    // at 250.
    SDL_FRect dest{p.x - style.pivot.x * static_cast<float>(run.width), p.y - style.pivot.y * static_cast<float>(run.height),
                   static_cast<float>(run.width), static_cast<float>(run.height)};
    SDL_BlendMode mode = _blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    auto copy = [&](const TextCache::Run& r, Color color, const SDL_FRect& rect) {
        // Colour, alpha and blend mode are state of the cached texture, which other draws may have
        // left different, so they are set before each copy.
        SDL_Color c = ToSdl(color * _tint);
        SDL_SetTextureColorMod(r.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(r.texture, c.a);
        SDL_SetTextureBlendMode(r.texture, mode);
        SDL_Rect area{0, 0, r.width, r.height};  // the run's corner of its texture
        SDL_RenderCopyF(_renderer, r.texture, &area, &rect);
        _sdlPending = true;
    };
    if (style.outline > 0) {
        // A thin outline still gets one pixel when zoomed far out.
        int op = std::max(1, static_cast<int>(std::lround(style.outline * PixelsPerUnit())));
        TextCache::Run outline = _text->Get(text, style.font, px, op);
        if (outline.texture) {
            // The outlined run is placed op pixels further left and up, so that its letters sit
            // behind the plain ones. It is copied first, which leaves the face on top.
            SDL_FRect od{dest.x - static_cast<float>(op), dest.y - static_cast<float>(op), static_cast<float>(outline.width),
                         static_cast<float>(outline.height)};
            copy(outline, style.outlineColor, od);
        }
    }
    copy(run, style.color, dest);
    ++_stats.texts;
}

Vec2 Canvas::MeasureText(std::string_view text, const TextStyle& style) const {
    float ppu = std::max(PixelsPerUnit(), 1e-6f);
    // Measured at the same rounded pixel size that DrawText uses and then converted back, so the
    // result fits the drawn text, not the exact requested size.
    return Fonts::Measure(text, style.font, PixelTextSize(style.size)) / ppu;
}

}  // namespace engine
