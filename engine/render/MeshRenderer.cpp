/*
 * Combines the mesh's separate arrays into one vertex list on each Draw and hands it to the canvas
 * with the mesh's own indices. Positions stay in mesh space; the pushed transform places them in
 * the world.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Material.h"

namespace engine {

Rect MeshRenderer::bounds() const {
    if (!mesh || mesh->vertexCount() == 0) return {transform().position().x, transform().position().y, 0, 0};
    return TransformRect(transform().LocalToWorld(), mesh->bounds());
}

void MeshRenderer::Draw(Canvas& canvas) {
    if (!mesh || mesh->triangles().empty()) return;
    const Texture* texture = sharedMaterial() ? sharedMaterial()->mainTexture.get() : nullptr;
    Vec2 offset = TextureOffset(), scale = TextureScale();
    const auto& pos = mesh->vertices();
    const auto& colors = mesh->colors();
    const auto& uvs = mesh->uvs();
    _vertices.clear();
    for (size_t i = 0; i < pos.size(); ++i) {
        Vec2 uv = i < uvs.size() ? uvs[i] : Vec2{};
        // Scale comes before offset: uv (0.5, 1) with scale (2, 2) and offset (0.25, 0) becomes
        // (1.25, 2). Missing colours and coordinates are filled in here, so the arrays may differ
        // in length.
        _vertices.push_back({pos[i], i < colors.size() ? colors[i] : Color::White(), Vec2::Scale(uv, scale) + offset});
    }
    canvas.SetTint(canvas.tint() * EffectiveTint());
    canvas.PushTransform(transform().LocalToWorld());
    canvas.DrawTriangles(_vertices, mesh->triangles(), texture);
    canvas.PopTransform();
}

}  // namespace engine
