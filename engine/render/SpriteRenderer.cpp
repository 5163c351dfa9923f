/*
 * Places a sprite's rectangle around its pivot and draws it through the object's local-to-world
 * transform. Bounds and drawing start from the same local rectangle, so they agree on size and
 * pivot. A sprite without a texture becomes a quad filled with the tint, and with no sprite
 * nothing is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Material.h"

namespace engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    return {-sprite->pivot.x * sprite->size.x, -sprite->pivot.y * sprite->size.y, sprite->size.x, sprite->size.y};
}

Rect SpriteRenderer::bounds() const {
    if (!sprite) return {transform().position().x, transform().position().y, 0, 0};
    return TransformRect(transform().LocalToWorld(), LocalRect());
}

void SpriteRenderer::Draw(Canvas& canvas) {
    if (!sprite) return;
    Rect r = LocalRect();
    Color tint = EffectiveTint();
    canvas.PushTransform(transform().LocalToWorld());
    if (!sprite->texture) {
        Vec2 q[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        canvas.FillConvex(q, tint);
    } else {
        Vec2 scale = TextureScale(), offset = TextureOffset();
        Rect uv{sprite->uv.x * scale.x + offset.x, sprite->uv.y * scale.y + offset.y, sprite->uv.w * scale.x,
                sprite->uv.h * scale.y};
        // A flip starts at the far edge and runs back with a negative extent: x 0.25, w 0.5
        // becomes x 0.75, w -0.5.
        if (flipX) uv = {uv.x + uv.w, uv.y, -uv.w, uv.h};
        if (flipY) uv = {uv.x, uv.y + uv.h, uv.w, -uv.h};
        // World space is y up: the texture's top row goes on the rect's top edge.
        Vec2 corners[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};
        canvas.DrawTextureQuad(*sprite->texture, corners, tint, uv);
    }
    canvas.PopTransform();
}

}  // namespace engine
