#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace engine::anim {

Rect SkeletonRenderer::bounds() const { return TransformRect(gameObject()->transform().LocalToWorld(), localBounds); }

void SkeletonRenderer::Draw(Canvas& canvas) {
    auto* anim = GetComponent<SkeletonAnimation>();
    if (!anim || !anim->HasSkeleton()) return;
    const DrawBatch& batch = anim->BuildDrawBatch();
    _vertices.resize(batch.vertices.size());
    for (size_t i = 0; i < batch.vertices.size(); ++i)
        _vertices[i] = {batch.vertices[i].position, batch.vertices[i].color, {}};
    canvas.DrawTriangles(_vertices, batch.indices);
}

}  // namespace engine::anim
