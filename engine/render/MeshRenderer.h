#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a mesh in its object's space, textured by the material's main texture (scrolled by its
// "_MainTex" offset and scale) when it has one.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    Rect bounds() const override;
    void Draw(Canvas& canvas) override;

private:
    std::vector<Vertex> _vertices;
};

}  // namespace engine
