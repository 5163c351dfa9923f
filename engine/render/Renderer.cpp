/*
 * Ties a drawable component to the RenderSystem while it is enabled and gives subclasses their
 * material values and box helper. Registration comes before the subclass's own enable or disable
 * hook.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
uint64_t NextSerial() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Renderer::Renderer() : _serial(NextSerial()) { _wantsUpdate = false; }
Renderer::~Renderer() = default;

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Makes the next material() call copy again, so editing through it leaves the new shared
    // material alone.
    _ownsMaterial = false;
}

Material& Renderer::material() {
    if (!_ownsMaterial) {
        // After this copy, edits to the shared material no longer reach this renderer.
        _material = _material ? _material->Clone() : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *_material;
}

Color Renderer::EffectiveTint() const { return _material ? color * _material->color : color; }
Vec2 Renderer::TextureOffset() const { return _material ? _material->mainTextureOffset() : Vec2{}; }
Vec2 Renderer::TextureScale() const { return _material ? _material->mainTextureScale() : Vec2{1, 1}; }

Rect Renderer::TransformRect(const Affine& m, const Rect& r) {
    // A turn can make any corner the extreme one: a unit square turned by 45 degrees needs a box
    // about 1.41 wide.
    Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                 m.Apply({r.x, r.y + r.h})};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Renderer::OnEnable() {
    RenderSystem::Get().Register(this);
    OnRendererEnable();
}

void Renderer::OnDisable() {
    RenderSystem::Get().Unregister(this);
    OnRendererDisable();
}

}  // namespace engine
