/*
 * Draws a vector sprite into a screen rectangle, choosing among three paths by sprite kind and
 * image type. Draw resolves the tint, the inherited offset and the scale of corners and border
 * once, then hands over to the icon, filled or plain shape path. The filled path cuts an outline
 * into convex pieces held in member buffers, while an icon, being drawn by a callback, is cut
 * through the canvas clip instead.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Rect Offset(Rect r, Vec2 d) { return {r.x + d.x, r.y + d.y, r.w, r.h}; }
}  // namespace

void Image::SetNativeSize() {
    // Without a RectTransform this does nothing. sizeDelta is added to the span between the
    // anchors, so the element gets exactly the native size only on axes where both anchors
    // coincide.
    if (auto* rt = GetComponent<RectTransform>()) rt->sizeDelta = sprite.nativeSize;
}

void Image::Draw(const UIDrawContext& context, const Rect& rect, Vec2 scale) {
    Color fill = context.Apply(color);
    if (fill.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
    Canvas& canvas = *context.canvas;
    Rect r = Offset(rect, context.offset);
    // Simple takes the smaller of the two stretch ratios: a 100x50 sprite drawn at 200x200 gives
    // min(2, 4) = 2, so a corner radius of 8 becomes 16. The 1e-3 floor avoids dividing by a zero
    // native size.
    float k = type == Type::Simple
                  ? std::min(r.w / std::max(sprite.nativeSize.x, 1e-3f), r.h / std::max(sprite.nativeSize.y, 1e-3f))
                  : scale.y;
    float radius = sprite.cornerRadius * k;
    // Icons go first, even when the type is Filled, because DrawIcon makes its own cut.
    if (sprite.kind == VectorSprite::Kind::Icon) return DrawIcon(canvas, r, fill);
    if (type == Type::Filled) return DrawFilled(canvas, r, radius, fill);
    DrawShape(canvas, r, radius, sprite.border * k, fill, context.Apply(sprite.borderColor));
}

void Image::DrawShape(Canvas& canvas, const Rect& r, float radius, float border, Color fill, Color edge) {
    switch (sprite.kind) {
        case VectorSprite::Kind::Circle:
            canvas.FillEllipse({r.x + r.w / 2, r.y + r.h / 2}, {r.w / 2, r.h / 2}, fill);
            if (border > 0 && edge.a > 0)
                canvas.StrokeEllipse({r.x + r.w / 2, r.y + r.h / 2}, {r.w / 2 - border / 2, r.h / 2 - border / 2}, border, edge);
            return;
        case VectorSprite::Kind::RoundedRect:
            // Opposite corners may at most meet: a 100x20 bar with radius 16 is drawn with 10.
            radius = std::min(radius, std::min(r.w, r.h) / 2);
            canvas.FillRoundedRect(r, radius, fill);
            if (border > 0 && edge.a > 0) canvas.StrokeRoundedRect(r, radius, border, edge);
            return;
        default:
            canvas.FillRect(r, fill);
            if (border > 0 && edge.a > 0) canvas.StrokeRect(r, border, edge);
            return;
    }
}

void Image::DrawFilled(Canvas& canvas, const Rect& r, float radius, Color fill) {
    FillGeometry::Outline(sprite.shape(), r, radius, _outline);
    FillGeometry::Clip(_outline, r, fillMethod, fillOrigin, fillClockwise, fillAmount, _pieces);
    // The points of all pieces lie end to end, and sizes holds the count of each. With sizes 3 and
    // 4 the pieces start at points 0 and 3.
    size_t at = 0;
    for (int n : _pieces.sizes) {
        canvas.FillConvex(std::span<const Vec2>(_pieces.points).subspan(at, static_cast<size_t>(n)), fill);
        at += static_cast<size_t>(n);
    }
}

void Image::DrawIcon(Canvas& canvas, const Rect& r, Color fill) {
    if (!sprite.icon) return;
    bool cut = type == Type::Filled && fillAmount < 1;
    if (cut && (fillAmount <= 0 || fillMethod == FillMethod::Radial360)) return;  // a radial cut needs a shape
    // A linear cut of an icon is a clip rectangle (bars drawn by code), inside any clip of a scrolled list.
    const Rect outer = canvas.clip();
    if (cut) {
        // Intersecting keeps the cut from widening the clip already set. An empty result returns
        // before the clip is touched, so there is nothing to restore.
        const Rect inner = outer.Intersection(FillGeometry::LinearClip(r, fillMethod, fillOrigin, fillAmount));
        if (inner.w <= 0 || inner.h <= 0) return;
        canvas.SetClip(inner);
    }
    sprite.icon(canvas, r, fill);
    // The clip is canvas state, so leaving the cut in place would also crop whatever is drawn
    // next.
    if (cut) canvas.SetClip(outer);
}

}  // namespace engine
