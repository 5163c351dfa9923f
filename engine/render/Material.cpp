/*
 * Guards the texture offset and scale behind a property name, of which one is accepted; another
 * name logs a warning, leaves setters without effect and makes getters return neutral values.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

bool Material::Known(std::string_view property) const {
    if (property == "_MainTex") return true;
    Log::Warning("Material '{}': no texture property '{}'", name, property);
    return false;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    if (Known(property)) _offset = offset;
}

Vec2 Material::GetTextureOffset(std::string_view property) const { return Known(property) ? _offset : Vec2{}; }

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    if (Known(property)) _scale = scale;
}

// The neutral scale is 1, which leaves texture coordinates unchanged.
Vec2 Material::GetTextureScale(std::string_view property) const { return Known(property) ? _scale : Vec2{1, 1}; }

}  // namespace engine
