#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite on its object, scrolled by the material's "_MainTex" offset and scale.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<const Sprite> sprite;
    bool flipX = false, flipY = false;

    Rect bounds() const override;
    void Draw(Canvas& canvas) override;

private:
    Rect LocalRect() const;
};

}  // namespace engine
