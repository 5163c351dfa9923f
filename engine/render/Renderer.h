#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Vertex.h"

namespace engine {

class Canvas;
class Material;

// Base of everything drawn in the world. Enabled renderers of active objects are known to the
// RenderSystem, which sorts them by sorting layer then order, culls them to the main camera and
// draws them; it also tells their object's components when they come into or leave the view.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // Draw order: lower layers first, then lower orders, then older renderers. The game names its layers;
    // 0 is where a renderer starts.
    int sortingLayer = 0;
    int sortingOrder = 0;
    Color color = Color::White();  // tint, multiplied with the material's colour
    BlendMode blendMode = BlendMode::Alpha;

    // Inside the main camera's view as of the last visibility pass.
    bool isVisible() const { return _visible; }

    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: copied from the shared one (or made) on first use.
    Material& material();

    // World-space box used for culling.
    virtual Rect bounds() const = 0;
    // Draws with the canvas in world units (the camera's view); tint and blend mode already set.
    virtual void Draw(Canvas& canvas) = 0;

    void OnEnable() final;
    void OnDisable() final;

    uint64_t serial() const { return _serial; }  // creation order, the last sorting key

protected:
    // Renderers that need to react to enabling use these instead of OnEnable/OnDisable.
    virtual void OnRendererEnable() {}
    virtual void OnRendererDisable() {}
    Color EffectiveTint() const;
    Vec2 TextureOffset() const;
    Vec2 TextureScale() const;
    // The box of `local` after `m` (all four corners).
    static Rect TransformRect(const Affine& m, const Rect& local);

private:
    friend class RenderSystem;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    bool _visible = false;
    int _registryIndex = -1;  // place in the render system's list while registered
    uint64_t _serial;
};

}  // namespace engine
