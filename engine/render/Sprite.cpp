/*
 * Builds a sprite showing a whole texture, sized in world units from its texel counts.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
    auto s = std::make_shared<Sprite>();
    float ppu = std::max(pixelsPerUnit, 1e-3f);
    // Read before the move below empties the pointer; a null texture leaves the size 1 by 1.
    if (texture) s->size = {static_cast<float>(texture->width()) / ppu, static_cast<float>(texture->height()) / ppu};
    s->texture = std::move(texture);
    s->pivot = pivot;
    return s;
}

}  // namespace engine
