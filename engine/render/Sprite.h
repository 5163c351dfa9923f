#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// A picture to put in the world: a part of a texture (or a plain quad when there is none),
// its size in world units and the pivot the object's position sits on ((0, 0) bottom-left).
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};  // v = 0 is the texture's top row
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};

    // The whole texture at `pixelsPerUnit` texels per world unit.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.f,
                                               Vec2 pivot = {0.5f, 0.5f});
};

}  // namespace engine
