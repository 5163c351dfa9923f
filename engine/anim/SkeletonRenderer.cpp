/*
 * Draws a rig by copying the vertex positions of its SkeletonAnimation's draw batch into a point
 * array and filling one mesh per part from it; without that component or its skeleton, nothing is
 * drawn.
 */
#include "engine/anim/SkeletonRenderer.h"

#include <span>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"

namespace engine::anim {

Rect SkeletonRenderer::bounds() const { return TransformRect(gameObject()->transform().LocalToWorld(), localBounds); }

void SkeletonRenderer::Draw(Canvas& canvas) {
    auto* anim = GetComponent<SkeletonAnimation>();
    if (!anim || !anim->HasSkeleton()) return;
    const DrawBatch& batch = anim->BuildDrawBatch();
    // Point i stays vertex i of the batch, so the batch's indices and edges fit the points
    // unchanged.
    _points.resize(batch.vertices.size());
    for (size_t i = 0; i < batch.vertices.size(); ++i) _points[i] = batch.vertices[i].position;
    const std::span<const int> indices(batch.indices), edges(batch.edges);
    for (const DrawPart& part : batch.parts)
        canvas.FillMesh(_points, indices.subspan(static_cast<size_t>(part.firstIndex), static_cast<size_t>(part.indexCount)),
                        edges.subspan(static_cast<size_t>(part.firstEdge), static_cast<size_t>(part.edgeCount)), part.color);
}

}  // namespace engine::anim
